#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/CairoPtr.h"

#include <string>

namespace engine {
class Sprite;
class SpriteFrame;
class Texture2D;
} // namespace engine

namespace engine::render {

class ImageCache;
class TextPainter;
class TintCache;

// Draws pictures: sprite frames from sheet pages (their rectangle, 90° turn, offset and
// original size) and whole image files, tinted by the displayed colour and faded by the
// displayed opacity. A picture that cannot be shown becomes a thin outlined box with its
// name inside, so the gap stays visible.
//
// Every call takes the node's space as a cairo matrix (engine space: y up).
class PicturePainter {
public:
    // Where a picture's pixels are: a rectangle of a decoded page, the picture stored turned
    // 90° clockwise when `rotated`, placed by `offset` within its `original` size.
    struct Picture {
        cairo_surface_t* surface = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        bool rotated = false;
        Vec2 offset;
        Size original;
    };
    enum class Lookup { Nothing, Found, Missing };

    static constexpr Color3B kMissingColour{255, 0, 255};
    static constexpr float kCaptionSize = 12.0f;

    PicturePainter(ImageCache& images, TintCache& tints, TextPainter& text);
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    // What a sprite shows: Nothing for a sprite that asked for no picture (or shows an
    // off-screen texture, which has no pixels here).
    Lookup find(const Sprite& sprite, Picture& out);
    // A frame, or else a whole texture; `name` is what was asked for.
    Lookup find(SpriteFrame* frame, Texture2D* texture, const std::string& name, Picture& out);

    void drawSprite(cairo_t* cr, const Sprite& sprite, const cairo_matrix_t& node);
    // The picture scaled so that its original size fills `box`, mirrored within it on
    // request.
    void drawPicture(cairo_t* cr, const Picture& picture, const Rect& box, const Color3B& colour,
                     uint8_t opacity, bool flipX, bool flipY, const cairo_matrix_t& node);
    // The box of a missing picture, with its name. An empty box is sized to the name and
    // placed by `anchor`.
    void drawMissing(cairo_t* cr, Rect box, const Vec2& anchor, const std::string& name,
                     uint8_t opacity, const cairo_matrix_t& node);

private:
    ImageCache& images_;
    TintCache& tints_;
    TextPainter& text_;
};

} // namespace engine::render
