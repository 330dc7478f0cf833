#include "engine/render/PicturePainter.h"

#include "engine/base/Log.h"
#include "engine/render/ImageCache.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TintCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/Texture2D.h"
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

PicturePainter::PicturePainter(ImageCache& images, TintCache& tints, TextPainter& text)
    : images_(images), tints_(tints), text_(text) {}

PicturePainter::Lookup PicturePainter::find(const Sprite& sprite, Picture& out) {
    return find(sprite.getSpriteFrame(), sprite.getTexture(), sprite.getPictureName(), out);
}

PicturePainter::Lookup PicturePainter::find(SpriteFrame* frame, Texture2D* texture,
                                            const std::string& name, Picture& out) {
    if (frame) {
        texture = frame->getTexture();
    }
    if (!texture) {
        return name.empty() && !frame ? Lookup::Nothing : Lookup::Missing;
    }
    if (texture->getPath().empty()) {
        return Lookup::Nothing; // a render texture's picture: nothing is drawn into it here
    }
    cairo_surface_t* surface = images_.get(texture->getPath());
    if (!surface) {
        return Lookup::Missing;
    }
    const int pageW = cairo_image_surface_get_width(surface);
    const int pageH = cairo_image_surface_get_height(surface);
    out = Picture{};
    out.surface = surface;
    if (frame) {
        const Rect& r = frame->getRect();
        const int x0 = std::clamp(static_cast<int>(std::lround(r.minX())), 0, pageW);
        const int y0 = std::clamp(static_cast<int>(std::lround(r.minY())), 0, pageH);
        const int x1 = std::clamp(static_cast<int>(std::lround(r.maxX())), 0, pageW);
        const int y1 = std::clamp(static_cast<int>(std::lround(r.maxY())), 0, pageH);
        if (x1 <= x0 || y1 <= y0) {
            Log::missingAsset("picture", name + " (its rectangle lies outside its page)");
            return Lookup::Missing;
        }
        out.x = x0;
        out.y = y0;
        out.w = x1 - x0;
        out.h = y1 - y0;
        out.rotated = frame->isRotated();
        out.offset = frame->getOffset();
        out.original = frame->getOriginalSize();
    } else {
        out.w = pageW;
        out.h = pageH;
        out.original = Size(static_cast<float>(pageW), static_cast<float>(pageH));
    }
    return Lookup::Found;
}

void PicturePainter::drawSprite(cairo_t* cr, const Sprite& sprite, const cairo_matrix_t& node) {
    const uint8_t opacity = sprite.getDisplayedOpacity();
    if (opacity == 0) {
        return;
    }
    Picture picture;
    const Size& content = sprite.getContentSize();
    switch (find(sprite, picture)) {
    case Lookup::Nothing:
        return;
    case Lookup::Missing:
        drawMissing(cr, Rect(Vec2(), content), sprite.getAnchorPoint(), sprite.getPictureName(),
                    opacity, node);
        return;
    case Lookup::Found:
        break;
    }
    // The original picture sits centred on the content rectangle, at its own size.
    const Size& original = picture.original;
    const Rect box((content.width - original.width) / 2, (content.height - original.height) / 2,
                   original.width, original.height);
    drawPicture(cr, picture, box, sprite.getDisplayedColor(), opacity, sprite.isFlippedX(),
                sprite.isFlippedY(), node);
}

void PicturePainter::drawPicture(cairo_t* cr, const Picture& picture, const Rect& box,
                                 const Color3B& colour, uint8_t opacity, bool flipX, bool flipY,
                                 const cairo_matrix_t& node) {
    if (opacity == 0 || !(picture.original.width > 0) || !(picture.original.height > 0) ||
        !(box.size.width > 0) || !(box.size.height > 0)) {
        return;
    }
    // The picture upright is W × H; turned on its page it takes H × W there.
    const double w = picture.rotated ? picture.h : picture.w;
    const double h = picture.rotated ? picture.w : picture.h;
    const double sx = box.size.width / picture.original.width;
    const double sy = box.size.height / picture.original.height;
    const double left = (picture.original.width - w) / 2 + picture.offset.x;
    const double bottom = (picture.original.height - h) / 2 + picture.offset.y;

    // Picture space: u right, v down from the trimmed picture's top-left corner.
    cairo_matrix_t toBox;
    cairo_matrix_init(&toBox, sx, 0, 0, -sy, box.origin.x + left * sx,
                      box.origin.y + (bottom + h) * sy);
    cairo_matrix_t mirror;
    cairo_matrix_init(&mirror, flipX ? -1 : 1, 0, 0, flipY ? -1 : 1,
                      flipX ? 2 * box.origin.x + box.size.width : 0,
                      flipY ? 2 * box.origin.y + box.size.height : 0);
    cairo_matrix_t inBox;
    cairo_matrix_multiply(&inBox, &toBox, &mirror);
    cairo_matrix_t space;
    cairo_matrix_multiply(&space, &inBox, &node);

    // Only the frame's own pixels are sampled, padded at its edges, so that neighbours on the
    // page never bleed in when the picture is scaled or turned. The frame is drawn from a copy
    // of its own (tinted, or as it is for white): pixman samples a whole image much faster
    // than a part of the page.
    cairo_surface_t* source =
        tints_.tinted(picture.surface, picture.x, picture.y, picture.w, picture.h, colour);
    PatternPtr pattern = ownPattern(cairo_pattern_create_for_surface(source));
    cairo_matrix_t toRegion;
    if (picture.rotated) {
        // Stored turned clockwise: the picture's (u, v) is the region's (H − v, u).
        cairo_matrix_init(&toRegion, 0, 1, -1, 0, h, 0);
    } else {
        cairo_matrix_init_identity(&toRegion);
    }
    cairo_pattern_set_matrix(pattern.get(), &toRegion);
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);

    cairo_set_matrix(cr, &space);
    cairo_set_source(cr, pattern.get());
    cairo_rectangle(cr, 0, 0, w, h);
    if (opacity == 255) {
        cairo_fill(cr);
    } else {
        cairo_save(cr);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, opacity / 255.0);
        cairo_restore(cr);
    }
}

void PicturePainter::drawMissing(cairo_t* cr, Rect box, const Vec2& anchor, const std::string& name,
                                 uint8_t opacity, const cairo_matrix_t& node) {
    if (opacity == 0) {
        return;
    }
    if (!(box.size.width >= 1) || !(box.size.height >= 1)) {
        // Nothing to outline: a box that holds the name, on the node's anchor.
        const double det = std::abs(node.xx * node.yy - node.xy * node.yx);
        const double pixelsPerUnit = det > 0 ? std::sqrt(det) : 1.0;
        const double width =
            ui::TextMetrics::forFontSize(kCaptionSize).width(ui::TextMetrics::decodeUtf8(name)) + 8;
        const double height = kCaptionSize * 1.2 + 6;
        const float w = static_cast<float>(width / pixelsPerUnit);
        const float h = static_cast<float>(height / pixelsPerUnit);
        box = Rect(box.origin.x - anchor.x * w, box.origin.y - anchor.y * h, w, h);
    }
    const Color4F colour(kMissingColour.r / 255.0f, kMissingColour.g / 255.0f,
                         kMissingColour.b / 255.0f, opacity / 255.0f);
    cairo_save(cr);
    cairo_set_matrix(cr, &node);
    cairo_rectangle(cr, box.origin.x, box.origin.y, box.size.width, box.size.height);
    cairo_clip_preserve(cr);
    // Stroked in device space and clipped to the box: one pixel wide whatever the scale.
    cairo_identity_matrix(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_stroke(cr);

    // The name upright, at a size in pixels, centred on the box as it shows.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_matrix_t deviceUp;
    cairo_matrix_init(&deviceUp, 1, 0, 0, -1, 0, 0);
    const Rect inner(static_cast<float>(x0 + 2), static_cast<float>(-y1),
                     static_cast<float>(std::max(0.0, x1 - x0 - 4)), static_cast<float>(y1 - y0));
    text_.drawCaption(cr, name, inner, kCaptionSize, colour, deviceUp);
    cairo_restore(cr);
}

} // namespace engine::render
