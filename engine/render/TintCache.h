#pragma once

#include "engine/base/Color.h"
#include "engine/render/CairoPtr.h"

#include <cstdint>
#include <list>
#include <unordered_map>

namespace engine::render {

// Tinted copies of picture regions: every colour channel multiplied by the tint, alpha kept,
// which is exact for the soft edges of a picture too. Copies are made on first use and kept
// within a byte budget, the least recently used going first, so that a tint that moves
// (a TintTo) does not grow the cache without end.
class TintCache {
public:
    static constexpr std::size_t kDefaultBudget = 32u << 20;

    explicit TintCache(std::size_t byteBudget = kDefaultBudget) : budget_(byteBudget) {}
    TintCache(const TintCache&) = delete;
    TintCache& operator=(const TintCache&) = delete;

    // The region (x, y, w, h in pixels, inside the source) tinted; an ARGB32 surface of w × h.
    // Valid until the next call or `clear`.
    cairo_surface_t* tinted(cairo_surface_t* source, int x, int y, int w, int h,
                            const Color3B& tint);
    void clear();
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Key {
        cairo_surface_t* source;
        int x, y, w, h;
        uint32_t rgb;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        SurfacePtr surface;
        std::size_t bytes;
    };

    static SurfacePtr makeTinted(cairo_surface_t* source, int x, int y, int w, int h,
                                 const Color3B& tint);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_; // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

} // namespace engine::render
