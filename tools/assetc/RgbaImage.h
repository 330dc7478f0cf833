#pragma once

#include <cstdint>
#include <vector>

namespace assetc {

// A picture in memory: 8-bit red, green, blue and alpha per pixel, rows from the top.
class RgbaImage {
public:
    struct Color {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 255;
        bool operator==(const Color&) const = default;
    };

    // Fully transparent.
    RgbaImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    Color pixel(int x, int y) const;
    // Fills the part of the rectangle that lies on the picture.
    void fill(int x, int y, int width, int height, Color color);
    void set(int x, int y, Color color);

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

} // namespace assetc
