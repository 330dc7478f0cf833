/*
 * Records an image's path and pixel size, without opening the file.
 */
#include "engine/sprites/Texture2D.h"

#include "engine/base/Create.h"

namespace engine {

Texture2D* Texture2D::create(const std::string& fullPath, const Size& pixelSize) {
    return engine::create<Texture2D>(fullPath, pixelSize);
}

bool Texture2D::init(const std::string& fullPath, const Size& pixelSize) {
    // A negative side is refused before any field changes; zero is accepted.
    if (pixelSize.width < 0 || pixelSize.height < 0) {
        return false;
    }
    path_ = fullPath;
    size_ = pixelSize;
    return true;
}

} // namespace engine
