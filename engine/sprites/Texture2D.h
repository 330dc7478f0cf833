#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

// An image known by its file: the full path and its size in pixels (read from the file's
// header; nothing is decoded until a renderer draws it).
class Texture2D : public Ref {
public:
    static Texture2D* create(const std::string& fullPath, const Size& pixelSize);
    bool init(const std::string& fullPath, const Size& pixelSize);

    const std::string& getPath() const { return path_; }
    const Size& getContentSize() const { return size_; }

private:
    std::string path_;
    Size size_;
};

} // namespace engine
