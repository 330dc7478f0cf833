#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/effects/GLProgram.h"
#include "engine/sprites/Texture2D.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

// The uniform values a node draws its program with. Values are kept as set and read back
// as they are; a name the program's sources do not declare is reported once (the value is
// still kept), since a real driver would drop it without a word.
class GLProgramState : public Ref {
public:
    struct Vec4 {
        float x = 0, y = 0, z = 0, w = 0;
        constexpr bool operator==(const Vec4&) const = default;
    };
    struct TextureUniform {
        std::string file;          // as the game named it, or the texture's path
        RefPtr<Texture2D> texture; // null when the file was missing
        bool operator==(const TextureUniform& o) const {
            return file == o.file && texture.get() == o.texture.get();
        }
    };
    // monostate: no value was set under that name.
    using Uniform = std::variant<std::monostate, float, int, Vec2, Vec3, Vec4, TextureUniform>;

    static GLProgramState* create(GLProgram* program);
    // One shared state per program (what nodes drawn alike use).
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    static void purgeCache();
    bool init(GLProgram* program);

    GLProgram* getGLProgram() const { return program_.get(); }

    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, const Vec4& value);
    // The image is looked up through the texture cache; a missing one is reported there.
    void setUniformTexture(const std::string& name, const std::string& file);
    void setUniformTexture(const std::string& name, Texture2D* texture);

    Uniform getUniform(const std::string& name) const;
    bool hasUniform(const std::string& name) const { return uniforms_.count(name) != 0; }
    std::size_t getUniformCount() const { return uniforms_.size(); }

private:
    void set(const std::string& name, Uniform value);

    RefPtr<GLProgram> program_;
    std::map<std::string, Uniform> uniforms_;
};

} // namespace engine
