/*
 * Shows a single picture in a child sprite, remembers the picture's measured size and fits the
 * sprite again whenever the widget's size changes.
 */
#include "engine/ui/ImageView.h"

#include "engine/base/Create.h"
#include "engine/sprites/Sprite.h"

namespace engine::ui {

ImageView* ImageView::create() {
    return engine::create<ImageView>();
}

ImageView* ImageView::create(const std::string& file, TextureResType type) {
    return engine::create<ImageView>(file, type);
}

bool ImageView::init() {
    return init("", TextureResType::Local);
}

bool ImageView::init(const std::string& file, TextureResType type) {
    if (!Widget::init()) {
        return false;
    }
    sprite_ = Sprite::create();
    if (!sprite_) {
        return false;
    }
    sprite_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(sprite_, -1);
    // Runs last because it needs the sprite; an empty name takes the same path.
    loadTexture(file, type);
    return true;
}

void ImageView::loadTexture(const std::string& file, TextureResType type) {
    file_ = file;
    type_ = type;
    // The size is stored before the content size is updated, since onSizeChanged fits the sprite
    // using pictureSize_.
    pictureSize_ = showPicture(sprite_, file, type);
    updateContentSizeFromRenderer();
}

void ImageView::onSizeChanged() {
    fitPicture(sprite_, pictureSize_);
}

} // namespace engine::ui
