/*
 * Returns a tinted copy of a rectangle of a cairo image surface, computing it on the first request
 * and handing out the stored copy later. A list keeps the copies in order of use and a hash map
 * points into it by key; the list, the map and the byte total must change together. `tinted` looks
 * up, builds, evicts and then inserts.
 */
#include "engine/render/TintCache.h"

#include <array>
#include <functional>

namespace engine::render {

std::size_t TintCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.source);
    for (uint64_t v : {uint64_t(uint32_t(k.x)) << 32 | uint32_t(k.y),
                       uint64_t(uint32_t(k.w)) << 32 | uint32_t(k.h), uint64_t(k.rgb)}) {
        h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

cairo_surface_t* TintCache::tinted(cairo_surface_t* source, int x, int y, int w, int h,
                                   const Color3B& tint) {
    // The tint is packed into one number: (255, 128, 0) becomes 0xFF8000.
    const Key key{source, x, y, w, h, uint32_t(tint.r) << 16 | uint32_t(tint.g) << 8 | tint.b};
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing relinks the list node without moving it, so the iterator stored in the index
        // stays valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->surface.get();
    }
    SurfacePtr surface = makeTinted(source, x, y, w, h, tint);
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    // Make room, but always keep the copy just made.
    while (!entries_.empty() && bytes_ + bytes > budget_) {
        bytes_ -= entries_.back().bytes;
        // The index entry goes first, because its key is read from the list entry that the next
        // line destroys.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    entries_.push_front(Entry{key, std::move(surface), bytes});
    index_.emplace(key, entries_.begin());
    bytes_ += bytes;
    return entries_.front().surface.get();
}

void TintCache::clear() {
    index_.clear();
    entries_.clear();
    bytes_ = 0;
}

SurfacePtr TintCache::makeTinted(cairo_surface_t* source, int x, int y, int w, int h,
                                 const Color3B& tint) {
    SurfacePtr out = ownSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(out.get()) != CAIRO_STATUS_SUCCESS) {
        return out;
    }
    // Premultiplied channels times the tint stay premultiplied: (c·a)·t = (c·t)·a.
    auto table = [](uint8_t t) {
        std::array<uint8_t, 256> m{};
        for (int v = 0; v < 256; ++v) {
            // Adding 127 rounds to the nearest value: 200 tinted by 128 gives 25727 / 255 = 100,
            // and a tint of 255 leaves the channel unchanged.
            m[v] = static_cast<uint8_t>((v * t + 127) / 255);
        }
        return m;
    };
    const auto tr = table(tint.r);
    const auto tg = table(tint.g);
    const auto tb = table(tint.b);

    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(source);
    const bool opaque = cairo_image_surface_get_format(source) == CAIRO_FORMAT_RGB24;
    const unsigned char* src = cairo_image_surface_get_data(source);
    const int srcStride = cairo_image_surface_get_stride(source);
    unsigned char* dst = cairo_image_surface_get_data(out.get());
    const int dstStride = cairo_image_surface_get_stride(out.get());
    for (int row = 0; row < h; ++row) {
        // The stride counts bytes, so `x` is added after the cast, in pixels.
        const auto* s = reinterpret_cast<const uint32_t*>(src + (y + row) * srcStride) + x;
        auto* d = reinterpret_cast<uint32_t*>(dst + row * dstStride);
        for (int col = 0; col < w; ++col) {
            const uint32_t p = s[col];
            // RGB24 leaves its top byte undefined, so alpha is forced to full.
            const uint32_t a = opaque ? 0xffu : p >> 24;
            d[col] = a << 24 | uint32_t(tr[(p >> 16) & 0xff]) << 16 |
                     uint32_t(tg[(p >> 8) & 0xff]) << 8 | tb[p & 0xff];
        }
    }
    cairo_surface_mark_dirty(out.get());
    return out;
}

} // namespace engine::render
