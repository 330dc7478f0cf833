#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/sprites/Texture2D.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Images by file. Only the header is read (PNG IHDR or a JPEG start-of-frame) for the
// pixel size; the desktop host has no GPU, so nothing is decoded.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of an image resolved through FileUtils. A missing file is reported once
    // as a missing file; a file that is not a PNG or JPEG gets one error line. Both give
    // nullptr.
    Texture2D* addImage(const std::string& file);
    // Cached texture without loading or reporting anything.
    Texture2D* getTextureForKey(const std::string& file) const;
    void removeTextureForKey(const std::string& file);
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }

    // Pixel size from the start of an image file; nothing when the format is not known.
    static std::optional<Size> readImageSize(const std::vector<uint8_t>& bytes);

private:
    // Keyed by full path so that two names of one file share a texture; `byName_` keeps
    // the names asked for.
    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::map<std::string, std::string> byName_;
};

} // namespace engine
