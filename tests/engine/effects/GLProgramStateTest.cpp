/*
 * Loads a shader pair from generated files and checks which uniforms the program finds in the
 * source text, then how program states store values for them. No shader is compiled here; the
 * declarations are compared as names and types. A state accepts values by uniform name, warns
 * about names the program does not declare, and can be shared per program or attached to a node
 * through a component.
 */
#include "EffectsFixture.h"

#include "engine/effects/GLProgram.h"
#include "engine/effects/GLProgramState.h"
#include "engine/effects/ProgramStateComponent.h"
#include "engine/sprites/Texture2D.h"

using namespace engine;
using Vec4 = GLProgramState::Vec4;

namespace {

class GLProgramStateTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        // The sources cover the forms a declaration can take: a precision qualifier, two names in
        // one statement, an array, and declarations inside both kinds of comment, which must not
        // count.
        write("blur.vert", "attribute vec4 a_position;\nuniform mat4 u_mvp;\n"
                           "void main() { gl_Position = u_mvp * a_position; }\n");
        write("blur.frag", "precision mediump float;\n"
                           "uniform float u_radius;\nuniform vec2 u_direction;\n"
                           "uniform lowp vec4 u_tint;\nuniform vec3 u_a, u_b;\n"
                           "uniform int u_steps;\nuniform sampler2D u_texture;\n"
                           "uniform float u_weights[8];\n"
                           "// uniform float u_commented;\n/* uniform float u_block; */\n"
                           "void main() { gl_FragColor = u_tint; }\n");
        program_ = GLProgram::createWithFilenames("blur.vert", "blur.frag");
    }

    // Holds the program for the whole test, including across frames.
    RefPtr<GLProgram> program_;
};

TEST_F(GLProgramStateTest, AProgramKnowsTheUniformsItsSourcesDeclare) {
    ASSERT_TRUE(program_);
    EXPECT_EQ(program_->getFragmentFile(), "blur.frag");
    EXPECT_NE(program_->getVertexSource().find("u_mvp * a_position"), std::string::npos);
    // Names from both files come back as one sorted list: u_mvp is from the vertex source, and
    // u_weights appears without its array size.
    EXPECT_EQ(program_->getUniformNames(),
              (std::vector<std::string>{"u_a", "u_b", "u_direction", "u_mvp", "u_radius", "u_steps",
                                        "u_texture", "u_tint", "u_weights"}));
    // The type is given without the lowp qualifier, and an unknown name gives an empty string.
    EXPECT_EQ(program_->getUniformType("u_tint"), "vec4");
    EXPECT_EQ(program_->getUniformType("u_b"), "vec3");
    EXPECT_EQ(program_->getUniformType("u_weights"), "float");
    EXPECT_EQ(program_->getUniformType("u_commented"), "");
}

TEST_F(GLProgramStateTest, UniformsReadBackAsTheyWereSet) {
    GLProgramState* state = GLProgramState::create(program_.get());
    state->setUniformFloat("u_radius", 2.5f);
    state->setUniformVec2("u_direction", Vec2(1, 0));
    state->setUniformVec3("u_a", Vec3(1, 2, 3));
    state->setUniformVec4("u_tint", Vec4{0.1f, 0.2f, 0.3f, 1});
    state->setUniformInt("u_steps", 9);
    state->setUniformInt("u_steps", 12); // the later value wins
    // No such image exists in the test directory, and the empty log checked below shows that
    // making a texture this way reports nothing.
    RefPtr<Texture2D> texture = Texture2D::create("/img/noise.png", Size(64, 64));
    state->setUniformTexture("u_texture", texture.get());

    using U = GLProgramState::Uniform;
    EXPECT_EQ(state->getUniform("u_radius"), U(2.5f));
    EXPECT_EQ(state->getUniform("u_direction"), U(Vec2(1, 0)));
    EXPECT_EQ(state->getUniform("u_a"), U(Vec3(1, 2, 3)));
    EXPECT_EQ(state->getUniform("u_tint"), U(Vec4{0.1f, 0.2f, 0.3f, 1}));
    // A uniform is a variant, so equality covers the type as well as the value: a stored float 12
    // would not match.
    EXPECT_EQ(state->getUniform("u_steps"), U(12));
    const auto bound = std::get<GLProgramState::TextureUniform>(state->getUniform("u_texture"));
    EXPECT_EQ(bound.texture.get(), texture.get());
    EXPECT_EQ(bound.file, "/img/noise.png");
    // u_b is declared but was never set, which reads back as the empty alternative and not as a
    // zero vector.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(state->getUniform("u_b")));
    // Setting u_steps twice replaces its entry, so seven calls leave six uniforms.
    EXPECT_EQ(state->getUniformCount(), 6u);
    EXPECT_TRUE(logs_.empty());

    // A texture by file goes through the texture cache; a missing one is reported there.
    state->setUniformTexture("u_texture", "nowhere.png");
    const auto missing = std::get<GLProgramState::TextureUniform>(state->getUniform("u_texture"));
    // The file name is kept even though no texture was found, so the state still tells what was
    // asked for.
    EXPECT_EQ(missing.file, "nowhere.png");
    EXPECT_EQ(missing.texture.get(), nullptr);
    EXPECT_EQ(logsContaining("nowhere.png"), 1u);
}

TEST_F(GLProgramStateTest, AnUndeclaredUniformIsReportedOnceAndStillKept) {
    GLProgramState* state = GLProgramState::create(program_.get());
    state->setUniformFloat("u_radious", 1.0f);
    state->setUniformFloat("u_radious", 2.0f);
    state->setUniformFloat("u_commented", 2.0f);
    // Reporting goes by name: the repeated misspelling gives one line, while u_commented gets a
    // line of its own because its only declaration is commented out.
    EXPECT_EQ(logsContaining("u_radious in blur.frag"), 1u);
    EXPECT_EQ(logsContaining("u_commented"), 1u);
    EXPECT_EQ(state->getUniform("u_radious"), GLProgramState::Uniform(2.0f));
}

TEST_F(GLProgramStateTest, MissingShaderFiles) {
    // The two files are not treated alike: without a fragment source there is no program, but
    // without a vertex source there is one with empty vertex text and the fragment's uniforms.
    EXPECT_EQ(GLProgram::createWithFilenames("blur.vert", "gone.frag"), nullptr);
    EXPECT_EQ(logsContaining("missing file: gone.frag"), 1u);
    GLProgram* noVertex = GLProgram::createWithFilenames("gone.vert", "blur.frag");
    ASSERT_NE(noVertex, nullptr);
    EXPECT_EQ(noVertex->getVertexSource(), "");
    EXPECT_TRUE(noVertex->hasUniform("u_radius"));
    EXPECT_EQ(logsContaining("missing file: gone.vert"), 1u);
    // A null program gives a null state, so a failed load can be passed straight on.
    EXPECT_EQ(GLProgramState::create(nullptr), nullptr);
}

TEST_F(GLProgramStateTest, SharedStatesAndTheNodeComponent) {
    GLProgramState* shared = GLProgramState::getOrCreateWithGLProgram(program_.get());
    // The shared state is looked up by program and comes back as the same object, while create()
    // makes a separate one, so values set on that do not affect other users.
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program_.get()), shared);
    EXPECT_NE(GLProgramState::create(program_.get()), shared);
    EXPECT_EQ(shared->getGLProgram(), program_.get());

    RefPtr<Node> node = Node::create();
    EXPECT_EQ(ProgramStateComponent::getFrom(node.get()), nullptr);
    ProgramStateComponent::setOn(node.get(), shared);
    EXPECT_EQ(ProgramStateComponent::getFrom(node.get()), shared);
    EXPECT_NE(node->getComponent("program_state"), nullptr);
    GLProgramState* own = GLProgramState::create(program_.get());
    // Setting a second state on the node replaces the first; lookups by node and by component type
    // must both give the new one.
    ProgramStateComponent::setOn(node.get(), own);
    EXPECT_EQ(ProgramStateComponent::getFrom(node.get()), own);
    EXPECT_EQ(node->getComponent<ProgramStateComponent>()->getProgramState(), own);

    // The shared state outlives the frame because the cache holds it.
    frames(2);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program_.get()), shared);
    // Only a raw pointer to this state is kept in the test, so the component has to hold a
    // reference that carries it across the frames.
    EXPECT_EQ(ProgramStateComponent::getFrom(node.get()), own);
}

} // namespace
