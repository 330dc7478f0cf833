#include "engine/ui/LoadingBar.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

LoadingBar* LoadingBar::create() {
    return engine::create<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    return engine::create<LoadingBar>(file, TextureResType::Local, percent);
}

LoadingBar* LoadingBar::create(const std::string& file, TextureResType type, float percent) {
    return engine::create<LoadingBar>(file, type, percent);
}

bool LoadingBar::init() {
    return init("", TextureResType::Local, 0);
}

bool LoadingBar::init(const std::string& file, TextureResType type, float percent) {
    if (!Widget::init()) {
        return false;
    }
    sprite_ = Sprite::create();
    if (!sprite_) {
        return false;
    }
    sprite_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(sprite_, -1);
    loadTexture(file, type);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& file, TextureResType type) {
    file_ = file;
    type_ = type;
    pictureSize_ = showPicture(sprite_, file, type);
    updateContentSizeFromRenderer();
}

void LoadingBar::setPercent(float percent) {
    if (std::isnan(percent)) {
        Log::warning("LoadingBar: percent is not a number, using 0");
        percent = 0;
    }
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

Rect LoadingBar::getFilledRect() const {
    const Size& size = getContentSize();
    const float filled = size.width * percent_ / 100.0f;
    const float x = direction_ == LoadingBarDirection::Left ? 0.0f : size.width - filled;
    return Rect(x, 0, filled, size.height);
}

void LoadingBar::onSizeChanged() {
    fitPicture(sprite_, pictureSize_);
}

} // namespace engine::ui
