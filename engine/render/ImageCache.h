#pragma once

#include "engine/render/CairoPtr.h"

#include <string>
#include <unordered_map>

namespace engine::render {

// Decoded pictures by full path, each file decoded once. PNG files go through cairo's PNG
// loader; a JPEG, a file that does not decode and a file that cannot be read are each logged
// once and remembered as undrawable, so that the renderer shows them as missing pictures
// without trying again every frame.
class ImageCache {
public:
    ImageCache() = default;
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The picture of a file, or nullptr when it cannot be drawn. The surface stays valid
    // until `clear` or the cache's end.
    cairo_surface_t* get(const std::string& fullPath);
    void clear() { images_.clear(); }
    // Files asked for so far, drawable or not.
    std::size_t size() const { return images_.size(); }

private:
    static SurfacePtr load(const std::string& fullPath);

    std::unordered_map<std::string, SurfacePtr> images_;
};

} // namespace engine::render
