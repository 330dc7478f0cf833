/*
 * Holds the pixels in one row-by-row array and clips every access by coordinates to the picture,
 * so callers may pass places outside it.
 */
#include "tools/assetc/RgbaImage.h"

#include <algorithm>

namespace assetc {

// A negative size counts as 0. pixels_ is sized from the clamped members, so it must stay declared
// after them.
RgbaImage::RgbaImage(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

RgbaImage::Color RgbaImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color{0, 0, 0, 0};
    }
    // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Color{p[0], p[1], p[2], p[3]};
}

void RgbaImage::set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void RgbaImage::fill(int x, int y, int width, int height, Color color) {
    // With x = -2 and width 5, columns 0 to 2 are filled.
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + width, width_);
    const int y1 = std::min(y + height, height_);
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col) {
            set(col, row, color);
        }
    }
}

} // namespace assetc
