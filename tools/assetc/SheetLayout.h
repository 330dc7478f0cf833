#pragma once

#include "tools/assetc/SheetSource.h"

#include <optional>
#include <vector>

namespace assetc {

// Where each frame of a sheet sits on its page: frames on shelves, tallest first, with a
// gap between them; the page is the smallest power-of-two rectangle (by area, then the
// squarer one) that holds them. The same frames always give the same layout.
class SheetLayout {
public:
    struct Place {
        int x = 0; // from the page's left edge
        int y = 0; // from the page's top edge
        int width = 0;
        int height = 0;
    };

    static constexpr int kGap = 2;
    static constexpr int kMaxPage = 4096;

    // Places in the order of `frames`. An empty list gives a 1x1 page; nothing when the
    // frames do not fit on one kMaxPage x kMaxPage page.
    static std::optional<SheetLayout> pack(const std::vector<SheetSource::Frame>& frames);

    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    const std::vector<Place>& places() const { return places_; }

private:
    int pageWidth_ = 1;
    int pageHeight_ = 1;
    std::vector<Place> places_;
};

} // namespace assetc
