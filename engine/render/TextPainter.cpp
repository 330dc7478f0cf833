/*
 * Lays out and draws lines of text with cairo. The three public calls each turn their input into a
 * Style and a list of lines, and drawLines does the measuring, placing and painting for all of
 * them. A Style lives for one call and its face is fetched from the font cache each time; only the
 * font options are kept between calls. Layout is computed with y up, while glyphs are drawn
 * through a per-line matrix that turns y down.
 */
#include "engine/render/TextPainter.h"

#include "engine/render/FontCache.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine::render {
namespace {

constexpr float kBitmapFontSize = 32.0f;

// Multiplies two 0-255 values and scales to 0-1 in one step, 65025 being 255 * 255. A text alpha
// of 255 at opacity 128 becomes about 0.5.
Color4F mix(const Color4B& colour, const Color3B& displayed, uint8_t opacity) {
    return {colour.r * displayed.r / 65025.0f, colour.g * displayed.g / 65025.0f,
            colour.b * displayed.b / 65025.0f, colour.a * opacity / 65025.0f};
}

void setSource(cairo_t* cr, const Color4F& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

} // namespace

TextPainter::TextPainter(FontCache& fonts)
    : fonts_(fonts), options_(ownFontOptions(cairo_font_options_create())) {
    // Advances that do not depend on the transform, so that a scaled label keeps its layout.
    cairo_font_options_set_hint_metrics(options_.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options_.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options_.get(), CAIRO_ANTIALIAS_GRAY);
}

void TextPainter::drawText(cairo_t* cr, const ui::Text& text, const cairo_matrix_t& node) {
    const uint8_t opacity = text.getDisplayedOpacity();
    if (opacity == 0 || text.getString().empty()) {
        return;
    }
    Style style;
    style.face = fonts_.faceForName(text.getFontName());
    style.fontSize = text.getFontSize();
    style.lineHeight = text.getMetrics().lineHeight();
    style.hAlignment = text.getTextHorizontalAlignment();
    style.vAlignment = text.getTextVerticalAlignment();
    const Color3B& displayed = text.getDisplayedColor();
    style.fill = mix(text.getTextColor(), displayed, opacity);
    if (text.isOutlineEnabled() && text.getOutlineSize() > 0) {
        style.outline = mix(text.getOutlineColor(), displayed, opacity);
        // A stroke is centred on the glyph's edge and the fill later covers its inner half, so an
        // outline size of 2 needs a width of 4 to show 2 units outside.
        style.outlineWidth = 2.0f * static_cast<float>(text.getOutlineSize());
    }
    if (text.isShadowEnabled()) {
        style.hasShadow = true;
        // White leaves the shadow's colour as set: the node's displayed colour does not tint it,
        // while its opacity still fades it.
        style.shadow = mix(text.getShadowColor(), Color3B::white(), opacity);
        style.shadowOffset = Vec2(text.getShadowOffset().width, text.getShadowOffset().height);
    }
    // Without a text area the content size is only an estimate, so drawLines uses the anchor
    // instead of squeezing.
    style.fitToBox = text.getTextAreaSize().width > 0;
    style.anchor = text.getAnchorPoint();
    drawLines(cr, text.getLines(), text.getContentSize(), style, node);
}

void TextPainter::drawBitmapText(cairo_t* cr, const ui::TextBMFont& text,
                                 const cairo_matrix_t& node) {
    const uint8_t opacity = text.getDisplayedOpacity();
    if (opacity == 0 || text.getString().empty()) {
        return;
    }
    const ui::TextMetrics metrics = ui::TextMetrics::forBitmapFont();
    std::vector<std::string> lines;
    for (const std::u32string& line : metrics.layout(text.getString())) {
        // cairo takes UTF-8, so the laid out code points are encoded back.
        lines.push_back(ui::TextMetrics::encodeUtf8(line));
    }
    // Alignment and fitToBox keep their defaults: lines start at the top left, and one wider than
    // the content size is squeezed into it.
    Style style;
    style.face = fonts_.fallbackFace();
    style.fontSize = kBitmapFontSize;
    style.lineHeight = metrics.lineHeight();
    style.fill = mix(Color4B(255, 255, 255, 255), text.getDisplayedColor(), opacity);
    drawLines(cr, lines, text.getContentSize(), style, node);
}

void TextPainter::drawCaption(cairo_t* cr, const std::string& line, const Rect& box, float fontSize,
                              const Color4F& colour, const cairo_matrix_t& node) {
    if (line.empty()) {
        return;
    }
    Style style;
    style.face = fonts_.fallbackFace();
    style.fontSize = fontSize;
    style.lineHeight = ui::TextMetrics::forFontSize(fontSize).lineHeight();
    style.hAlignment = ui::TextHAlignment::Center;
    style.vAlignment = ui::TextVAlignment::Center;
    style.fill = colour;
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, box.origin.x, box.origin.y);
    cairo_matrix_t inBox;
    // Moves the origin to the box's corner before the node's transform, since drawLines places
    // text in a box starting at (0, 0).
    cairo_matrix_multiply(&inBox, &shift, &node);
    drawLines(cr, {line}, box.size, style, inBox);
}

void TextPainter::drawLines(cairo_t* cr, const std::vector<std::string>& lines, const Size& box,
                            const Style& style, const cairo_matrix_t& node) {
    if (lines.empty() || !(style.fontSize > 0)) {
        return;
    }
    cairo_set_font_face(cr, style.face);
    cairo_set_font_options(cr, options_.get());
    cairo_set_font_size(cr, style.fontSize);

    // Measure in the node's space turned y-down, the way glyphs are drawn.
    cairo_matrix_t down;
    // The font and this matrix must be set before the extents are asked for, as cairo measures
    // with the current state.
    cairo_matrix_init(&down, 1, 0, 0, -1, 0, 0);
    cairo_matrix_t measure;
    cairo_matrix_multiply(&measure, &down, &node);
    cairo_set_matrix(cr, &measure);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);

    const float lineHeight = style.lineHeight;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // For a box 100 high and two lines of 20, the block is 40 high: top alignment starts it at
    // 100, centre at 70 and bottom at 40, from where the slots run downwards.
    float top = box.height; // y up: the top of the first line's slot
    if (style.vAlignment == ui::TextVAlignment::Center) {
        top = (box.height + blockHeight) / 2;
    } else if (style.vAlignment == ui::TextVAlignment::Bottom) {
        top = blockHeight;
    }
    // How far the middle of the font's ascent-to-descent band lies above the baseline: ascent 16
    // and descent 4 give 6.
    const double centreToBaseline = (font.ascent - font.descent) / 2;

    std::vector<double> widths(lines.size(), 0.0);
    double blockWidth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, lines[i].c_str(), &extents);
        // The advance, not the inked width, so trailing spaces count in the alignment.
        widths[i] = extents.x_advance;
        blockWidth = std::max(blockWidth, widths[i]);
    }
    // Lines are aligned in the box, or (text sized by its own font) in a block of the widest
    // line's width placed on the box's anchor.
    double areaLeft = 0;
    double areaWidth = box.width;
    if (!style.fitToBox) {
        // Puts the same fraction of the block on the anchor as of the box: a box of 100, a block
        // of 120 and an anchor of 0.5 start it at -10, so both are centred on 50.
        areaLeft = style.anchor.x * (box.width - blockWidth);
        areaWidth = blockWidth;
    }

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // An empty line draws nothing but keeps its slot, because the height is reckoned from `i`.
        if (line.empty()) {
            continue;
        }
        const double width = widths[i];
        const double squeeze =
            style.fitToBox && box.width > 0 && width > box.width ? box.width / width : 1.0;
        const double shown = width * squeeze;
        double x = areaLeft;
        if (style.hAlignment == ui::TextHAlignment::Center) {
            x += (areaWidth - shown) / 2;
        } else if (style.hAlignment == ui::TextHAlignment::Right) {
            x += areaWidth - shown;
        }
        const double slotCentre = top - lineHeight * static_cast<double>(i) - lineHeight / 2.0;
        const double baseline = slotCentre - centreToBaseline;

        cairo_matrix_t place;
        // Maps a glyph point (gx, gy) to (x + squeeze * gx, baseline - gy), so each line is drawn
        // from its own origin.
        cairo_matrix_init(&place, squeeze, 0, 0, -1, x, baseline);
        cairo_matrix_t lineSpace;
        cairo_matrix_multiply(&lineSpace, &place, &node);
        cairo_set_matrix(cr, &lineSpace);

        if (style.hasShadow) {
            // The offset is in engine space (y up); glyph space runs down.
            cairo_move_to(cr, style.shadowOffset.x / squeeze, -style.shadowOffset.y);
            setSource(cr, style.shadow);
            cairo_show_text(cr, line.c_str());
        }
        cairo_move_to(cr, 0, 0);
        if (style.outlineWidth > 0) {
            cairo_text_path(cr, line.c_str());
            setSource(cr, style.outline);
            cairo_set_line_width(cr, style.outlineWidth);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            // Keeps the path so that the fill can reuse it; filling after the stroke keeps the
            // letters at their full weight.
            cairo_stroke_preserve(cr);
            setSource(cr, style.fill);
            cairo_fill(cr);
        } else {
            setSource(cr, style.fill);
            cairo_show_text(cr, line.c_str());
        }
    }
    // cairo_show_text leaves a current point behind; clearing it lets the next drawing start from
    // an empty path.
    cairo_new_path(cr);
}

} // namespace engine::render
