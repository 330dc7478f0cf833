#include "engine/ui/Layout.h"

#include "engine/base/Create.h"

namespace engine::ui {

Layout* Layout::create() {
    return engine::create<Layout>();
}

bool Layout::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0, 0));
    ignoreContentAdaptWithSize(false);
    return true;
}

void Layout::setBackGroundImage(const std::string& file, TextureResType type) {
    backGroundImage_ = file;
    backGroundImageType_ = type;
}

} // namespace engine::ui
