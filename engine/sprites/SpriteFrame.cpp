/*
 * Builds a sprite frame from a sheet page, a rectangle and trimming data, and checks the sizes
 * before it stores any of them.
 */
#include "engine/sprites/SpriteFrame.h"

#include "engine/base/Create.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    return engine::create<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    // Zero sizes are allowed. A null texture passes too, because a sheet whose page image is
    // missing still registers its frames.
    if (rect.size.width < 0 || rect.size.height < 0 || originalSize.width < 0 ||
        originalSize.height < 0) {
        return false;
    }
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

} // namespace engine
