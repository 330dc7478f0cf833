/*
 * Turns a finished layout into pixels. paint pairs each frame with the place of the same index, so
 * both must come from the same frame list; a Box goes to paintFrame, anything else draws itself.
 */
#include "tools/assetc/SheetPainter.h"

#include <algorithm>

namespace assetc {
namespace {

void paintFrame(RgbaImage& page, const SheetLayout::Place& at, RgbaImage::Color fill) {
    const RgbaImage::Color line = SheetPainter::lineColor(fill);
    page.fill(at.x, at.y, at.width, at.height, fill);
    // A side shorter than kBorder thins the line, so the far edges do not start outside the frame.
    const int border = std::min({SheetPainter::kBorder, at.width, at.height});
    page.fill(at.x, at.y, at.width, border, line);
    page.fill(at.x, at.y + at.height - border, at.width, border, line);
    page.fill(at.x, at.y, border, at.height, line);
    page.fill(at.x + at.width - border, at.y, border, at.height, line);
    // Both diagonals, one pixel on every column (or row, whichever is longer).
    const int steps = std::max(at.width, at.height);
    for (int i = 0; i < steps; ++i) {
        // Scales the step to each side, ending on the far corner: for 5x3, dy runs 0, 0, 1, 1, 2.
        // A 1x1 frame would divide by zero without the test.
        const int dx = steps > 1 ? i * (at.width - 1) / (steps - 1) : 0;
        const int dy = steps > 1 ? i * (at.height - 1) / (steps - 1) : 0;
        page.set(at.x + dx, at.y + dy, line);
        page.set(at.x + at.width - 1 - dx, at.y + dy, line);
    }
}

} // namespace

RgbaImage::Color SheetPainter::lineColor(RgbaImage::Color fill) {
    // The product is an int, so it does not wrap: 200 gives 110.
    const auto darker = [](uint8_t c) { return static_cast<uint8_t>(c * 11 / 20); };
    return RgbaImage::Color{darker(fill.r), darker(fill.g), darker(fill.b),
                            std::max<uint8_t>(fill.a, 192)};
}

RgbaImage SheetPainter::paint(const SheetLayout& layout,
                              const std::vector<SheetSource::Frame>& frames) {
    RgbaImage page(layout.pageWidth(), layout.pageHeight());
    for (std::size_t i = 0; i < frames.size() && i < layout.places().size(); ++i) {
        const SheetLayout::Place& at = layout.places()[i];
        if (frames[i].drawing.kind == SheetDrawing::Kind::Box) {
            paintFrame(page, at, frames[i].color);
        } else {
            frames[i].drawing.draw(page, at.x, at.y, at.width, at.height, frames[i].color);
        }
    }
    return page;
}

} // namespace assetc
