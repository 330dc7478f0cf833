/*
 * Reads the first eight bytes of a file to tell its type, then lets cairo decode a PNG. The map
 * keeps ownership of the surface, and callers get a bare pointer. `load` reports each failure as a
 * null surface, and `get` stores that null like any other result, so a file that is repaired later
 * is not seen until `clear`.
 */
#include "engine/render/ImageCache.h"

#include "engine/base/Log.h"

#include <array>
#include <fstream>

namespace engine::render {

cairo_surface_t* ImageCache::get(const std::string& fullPath) {
    auto it = images_.find(fullPath);
    if (it == images_.end()) {
        it = images_.emplace(fullPath, load(fullPath)).first;
    }
    return it->second.get();
}

SurfacePtr ImageCache::load(const std::string& fullPath) {
    SurfacePtr none = ownSurface(nullptr);
    std::array<unsigned char, 8> head{};
    {
        std::ifstream in(fullPath, std::ios::binary);
        // A file shorter than eight bytes fails here too and counts as missing.
        if (!in || !in.read(reinterpret_cast<char*>(head.data()), head.size())) {
            Log::missingAsset("picture", fullPath);
            return none;
        }
    }
    static constexpr std::array<unsigned char, 8> kPng = {0x89, 'P',  'N',  'G',
                                                          '\r', '\n', 0x1a, '\n'};
    if (head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff) {
        Log::warning("renderer: JPEG pictures are not drawn, shown as missing: " + fullPath);
        return none;
    }
    if (head != kPng) {
        Log::error("renderer: not a PNG picture, shown as missing: " + fullPath);
        return none;
    }
    SurfacePtr surface = ownSurface(cairo_image_surface_create_from_png(fullPath.c_str()));
    // Cairo reports a failed load through an error surface, not a null pointer, so the status must
    // be asked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        Log::error("renderer: cannot decode " + fullPath + ": " +
                   cairo_status_to_string(cairo_surface_status(surface.get())));
        return none;
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface.get());
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        // Tinting reads the pixels itself; every picture it sees is 32 bits a pixel.
        SurfacePtr converted = ownSurface(cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface.get()),
            cairo_image_surface_get_height(surface.get())));
        ContextPtr cr = ownContext(cairo_create(converted.get()));
        cairo_set_source_surface(cr.get(), surface.get(), 0, 0);
        // SOURCE copies colour and alpha as they are instead of blending them over the new
        // surface.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr.get());
        return converted;
    }
    return surface;
}

} // namespace engine::render
