#pragma once

#include "tools/assetc/RgbaImage.h"
#include "tools/assetc/SheetLayout.h"
#include "tools/assetc/SheetSource.h"

#include <vector>

namespace assetc {

// Fills a sheet's page with placeholder pictures on a transparent page: a plain frame is its
// colour, a darker frame line round the edge and a cross from corner to corner; a frame with
// a drawing gets that picture (SheetDrawing). Only the
// pixels are decided here; where the frames go is SheetLayout's.
class SheetPainter {
public:
    static constexpr int kBorder = 2;

    static RgbaImage paint(const SheetLayout& layout,
                           const std::vector<SheetSource::Frame>& frames);
    // The colour of the frame line and the cross for a fill colour.
    static RgbaImage::Color lineColor(RgbaImage::Color fill);
};

} // namespace assetc
