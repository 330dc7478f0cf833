#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// A shader program: its two sources and the uniforms they declare. Nothing is compiled on
// the desktop; the sources are kept so that a state can tell a uniform the shader has from a
// misspelt one.
class GLProgram : public Ref {
public:
    // Reads both files through FileUtils. A missing fragment shader gives nullptr; a missing
    // vertex shader is reported and leaves that source empty.
    static GLProgram* createWithFilenames(const std::string& vertexFile,
                                          const std::string& fragmentFile);
    static GLProgram* createWithByteArrays(const std::string& vertexSource,
                                           const std::string& fragmentSource);
    bool init(const std::string& vertexSource, const std::string& fragmentSource);

    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }
    const std::string& getVertexFile() const { return vertexFile_; }
    const std::string& getFragmentFile() const { return fragmentFile_; }

    bool hasUniform(const std::string& name) const { return uniforms_.count(name) != 0; }
    // The GLSL type a source declares for the uniform ("vec2", "sampler2D"), "" if none.
    std::string getUniformType(const std::string& name) const;
    std::vector<std::string> getUniformNames() const;

private:
    void collectUniforms(const std::string& source);

    std::string vertexSource_;
    std::string fragmentSource_;
    std::string vertexFile_;
    std::string fragmentFile_;
    std::map<std::string, std::string> uniforms_;
};

} // namespace engine
