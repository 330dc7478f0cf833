/*
 * Picks a page size by trial. pack sorts frame indices by height, lets shelve lay them out at each
 * power-of-two width up to kMaxPage, and keeps the result with the smallest area. Only indices are
 * sorted, so places()[i] still belongs to frames[i].
 */
#include "tools/assetc/SheetLayout.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>

namespace assetc {
namespace {

int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) {
        p *= 2;
    }
    return p;
}

// Shelf packing into a page `width` wide; the height used, or nothing when a frame is
// wider than the page.
std::optional<int> shelve(const std::vector<SheetSource::Frame>& frames,
                          const std::vector<std::size_t>& order, int width,
                          std::vector<SheetLayout::Place>& places) {
    constexpr int gap = SheetLayout::kGap;
    int x = gap;
    int y = gap;
    int shelfHeight = 0;
    for (std::size_t i : order) {
        const SheetSource::Frame& f = frames[i];
        // The frame needs a gap on both sides: 60 wide needs 64. This test also means a frame that
        // starts a new shelf fits on it.
        if (f.width + 2 * gap > width) {
            return std::nullopt;
        }
        if (x + f.width + gap > width) {
            x = gap;
            y += shelfHeight + gap;
            shelfHeight = 0;
        }
        places[i] = SheetLayout::Place{x, y, f.width, f.height};
        x += f.width + gap;
        shelfHeight = std::max(shelfHeight, f.height);
    }
    return y + shelfHeight + gap;
}

} // namespace

std::optional<SheetLayout> SheetLayout::pack(const std::vector<SheetSource::Frame>& frames) {
    SheetLayout layout;
    if (frames.empty()) {
        return layout;
    }
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The stable sort keeps source order among equal heights, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return frames[a].height > frames[b].height;
    });

    long bestArea = 0;
    for (int width = 1; width <= kMaxPage; width *= 2) {
        std::vector<Place> places(frames.size());
        const std::optional<int> used = shelve(frames, order, width, places);
        // A width that fails is only skipped, since a wider page may still hold the frames.
        if (!used || *used > kMaxPage) {
            continue;
        }
        const int height = powerOfTwoAtLeast(*used);
        const long area = long(width) * height;
        // Breaks ties in area: 64x256 and 128x128 both cover 16384, and 128x128 wins.
        const bool squarer =
            std::abs(width - height) < std::abs(layout.pageWidth_ - layout.pageHeight_);
        if (bestArea == 0 || area < bestArea || (area == bestArea && squarer)) {
            bestArea = area;
            layout.pageWidth_ = width;
            layout.pageHeight_ = height;
            layout.places_ = std::move(places);
        }
    }
    if (bestArea == 0) {
        return std::nullopt;
    }
    return layout;
}

} // namespace assetc
