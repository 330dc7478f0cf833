#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/CairoPtr.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::ui {
class TextBMFont;
}

namespace engine::render {

class FontCache;

// Draws labels with cairo. Lines, line height and the box come from the widgets' own
// deterministic layout (TextMetrics); the glyphs come from the real font, so a line is placed
// by its real width within the box (by the label's alignment) and is squeezed sideways when
// the real font is wider than the box the layout made for it. Lines sit in slots one line
// height apart, each centred on its slot.
//
// Every call takes the node's space as a cairo matrix (engine space: y up).
class TextPainter {
public:
    explicit TextPainter(FontCache& fonts);
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // A TrueType label: its font, size, colour (times the displayed colour and opacity),
    // alignment in its text area, outline and shadow (the shadow is not blurred).
    void drawText(cairo_t* cr, const ui::Text& text, const cairo_matrix_t& node);
    // A bitmap-font label, in the fallback font at the bitmap font's nominal size.
    void drawBitmapText(cairo_t* cr, const ui::TextBMFont& text, const cairo_matrix_t& node);
    // One line centred in `box`, in the fallback font.
    void drawCaption(cairo_t* cr, const std::string& line, const Rect& box, float fontSize,
                     const Color4F& colour, const cairo_matrix_t& node);

private:
    struct Style {
        cairo_font_face_t* face = nullptr;
        float fontSize = 0;
        float lineHeight = 0;
        ui::TextHAlignment hAlignment = ui::TextHAlignment::Left;
        ui::TextVAlignment vAlignment = ui::TextVAlignment::Top;
        Color4F fill;
        Color4F outline;
        float outlineWidth = 0; // 0: no outline
        Color4F shadow;
        Vec2 shadowOffset;
        bool hasShadow = false;
        // A text area squeezes lines wider than it into it. Without one the box is only the
        // game's estimate of the text's size: lines keep the font's own width, and the
        // block sits on the box's anchor point as it would on a box of the text's size.
        bool fitToBox = true;
        Vec2 anchor;
    };

    void drawLines(cairo_t* cr, const std::vector<std::string>& lines, const Size& box,
                   const Style& style, const cairo_matrix_t& node);

    FontCache& fonts_;
    FontOptionsPtr options_;
};

} // namespace engine::render
