/*
 * Stores uniform values by name for one program, and hands out a shared state to callers that ask
 * for the same program. The typed setters wrap their argument in the variant and go through set,
 * which checks the name against the program before storing. Shared states sit in a static map that
 * keeps them alive until it is purged.
 */
#include "engine/effects/GLProgramState.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprites/TextureCache.h"

namespace engine {
namespace {

std::map<GLProgram*, RefPtr<GLProgramState>>& sharedStates() {
    static std::map<GLProgram*, RefPtr<GLProgramState>> states;
    return states;
}

} // namespace

GLProgramState* GLProgramState::create(GLProgram* program) {
    return engine::create<GLProgramState>(program);
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    if (!program) {
        Log::warning("program state: no program given");
        return nullptr;
    }
    // The shared state holds the program, so the key cannot come to name another program.
    auto& states = sharedStates();
    if (auto it = states.find(program); it != states.end()) {
        return it->second.get();
    }
    GLProgramState* state = create(program);
    // A failed create is not cached, so the next request tries again.
    if (state) {
        states.emplace(program, state);
    }
    return state;
}

void GLProgramState::purgeCache() {
    // This drops only the map's references: a state held elsewhere lives on, but the next request
    // for its program makes a new one.
    sharedStates().clear();
}

bool GLProgramState::init(GLProgram* program) {
    // set() dereferences program_ without a check, so a null program has to be refused here.
    if (!program) {
        Log::warning("program state: no program given");
        return false;
    }
    program_ = program;
    return true;
}

void GLProgramState::set(const std::string& name, Uniform value) {
    if (!program_->hasUniform(name)) {
        const std::string& file = program_->getFragmentFile();
        Log::missingAsset("uniform", name + " in " + (file.empty() ? "a shader" : file));
    }
    // The whole variant is replaced, so a second set may also change the type held under the name.
    uniforms_[name] = std::move(value);
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    set(name, value);
}

void GLProgramState::setUniformInt(const std::string& name, int value) {
    set(name, value);
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    set(name, value);
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value) {
    set(name, value);
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value) {
    set(name, value);
}

void GLProgramState::setUniformTexture(const std::string& name, const std::string& file) {
    TextureUniform uniform;
    uniform.file = file;
    uniform.texture = TextureCache::getInstance()->addImage(file);
    set(name, std::move(uniform));
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    TextureUniform uniform;
    // A null texture is still stored as a value, so hasUniform is true for it afterwards.
    uniform.file = texture ? texture->getPath() : std::string();
    uniform.texture = texture;
    set(name, std::move(uniform));
}

GLProgramState::Uniform GLProgramState::getUniform(const std::string& name) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? Uniform() : it->second;
}

} // namespace engine
