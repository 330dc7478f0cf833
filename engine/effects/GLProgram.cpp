/*
 * Builds a program from two shader sources and finds their uniforms by scanning the text, without
 * a full GLSL parser. Initialisation stores both sources and fills one map from uniform name to
 * type, vertex source first. The scan strips comments, then splits each declaration into words, so
 * later queries are plain map lookups.
 */
#include "engine/effects/GLProgram.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"

#include <cctype>
#include <set>

namespace engine {
namespace {

std::string withoutComments(const std::string& source) {
    std::string out;
    out.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
            if (i == std::string::npos) {
                break;
            }
            out += '\n';
        } else if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i + 2);
            if (i == std::string::npos) {
                break;
            }
            ++i;
            out += ' ';
        } else {
            out += source[i];
        }
    }
    return out;
}

bool isWordChar(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold for non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile,
                                          const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    // Checked first, so a missing fragment shader returns before the vertex file is looked at or
    // reported.
    if (!files->isFileExist(fragmentFile)) {
        Log::missingAsset("file", fragmentFile);
        return nullptr;
    }
    std::string vertexSource;
    if (files->isFileExist(vertexFile)) {
        vertexSource = files->getStringFromFile(vertexFile);
    } else {
        Log::missingAsset("file", vertexFile);
    }
    GLProgram* program =
        engine::create<GLProgram>(vertexSource, files->getStringFromFile(fragmentFile));
    if (program) {
        program->vertexFile_ = vertexFile;
        program->fragmentFile_ = fragmentFile;
    }
    return program;
}

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource,
                                           const std::string& fragmentSource) {
    return engine::create<GLProgram>(vertexSource, fragmentSource);
}

bool GLProgram::init(const std::string& vertexSource, const std::string& fragmentSource) {
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    uniforms_.clear();
    collectUniforms(vertexSource_);
    collectUniforms(fragmentSource_);
    return true;
}

// Declarations look like "uniform [precision] type name[, name2][[n]];".
void GLProgram::collectUniforms(const std::string& source) {
    static const std::set<std::string> kPrecisions = {"lowp", "mediump", "highp"};
    const std::string text = withoutComments(source);
    for (std::size_t at = text.find("uniform"); at != std::string::npos;
         at = text.find("uniform", at + 7)) {
        // The match must be a whole word, which leaves out names such as "uniformScale" or
        // "my_uniform".
        const bool wordStart = at == 0 || !isWordChar(text[at - 1]);
        const bool wordEnd = at + 7 >= text.size() || !isWordChar(text[at + 7]);
        const std::size_t end = text.find(';', at);
        if (!wordStart || !wordEnd || end == std::string::npos) {
            continue;
        }
        std::vector<std::string> words;
        std::string word;
        bool inBrackets = false;
        // The range includes the semicolon, which closes the last word. Text in brackets is passed
        // over, so "uniform mediump vec2 a, b[4];" gives mediump, vec2, a and b; the precision is
        // then skipped, and a and b are stored as vec2.
        for (std::size_t i = at + 7; i <= end; ++i) {
            const char c = text[i];
            if (c == '[') {
                inBrackets = true;
            } else if (c == ']') {
                inBrackets = false;
            } else if (!inBrackets && isWordChar(c)) {
                word += c;
                continue;
            }
            if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        }
        std::size_t w = 0;
        while (w < words.size() && kPrecisions.count(words[w])) {
            ++w;
        }
        if (w >= words.size()) {
            continue;
        }
        const std::string type = words[w++];
        for (; w < words.size(); ++w) {
            // emplace leaves an existing entry alone, so a name declared in both sources keeps the
            // type from the vertex shader.
            uniforms_.emplace(words[w], type);
        }
    }
}

std::string GLProgram::getUniformType(const std::string& name) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? std::string() : it->second;
}

std::vector<std::string> GLProgram::getUniformNames() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : uniforms_) {
        names.push_back(name);
    }
    return names;
}

} // namespace engine
