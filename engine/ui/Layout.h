#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

enum class BackGroundColorType { None, Solid };
// Children are placed by their own positions whatever the type; the type is kept for
// editor files.
enum class LayoutType { Absolute, Vertical, Horizontal, Relative };

// A panel: a rectangle that holds widgets, with an optional background colour or picture.
// With clipping on, its children are cut to its rectangle, for drawing and for touches.
// Its anchor is the bottom-left corner and its size is whatever was set.
class Layout : public Widget {
public:
    using BackGroundColorType = ui::BackGroundColorType;
    using Type = LayoutType;

    static Layout* create();
    bool init() override;

    void setBackGroundColorType(BackGroundColorType type) { backGroundColorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return backGroundColorType_; }
    void setBackGroundColor(const Color3B& color) { backGroundColor_ = color; }
    const Color3B& getBackGroundColor() const { return backGroundColor_; }
    void setBackGroundColorOpacity(uint8_t opacity) { backGroundColorOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return backGroundColorOpacity_; }
    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::Local);
    const std::string& getBackGroundImageFile() const { return backGroundImage_; }
    TextureResType getBackGroundImageResType() const { return backGroundImageType_; }
    void setBackGroundImageScale9Enabled(bool enabled) { backGroundImageScale9_ = enabled; }
    bool isBackGroundImageScale9Enabled() const { return backGroundImageScale9_; }

    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }

    void setLayoutType(LayoutType type) { layoutType_ = type; }
    LayoutType getLayoutType() const { return layoutType_; }

private:
    BackGroundColorType backGroundColorType_ = BackGroundColorType::None;
    Color3B backGroundColor_;
    uint8_t backGroundColorOpacity_ = 255;
    std::string backGroundImage_;
    TextureResType backGroundImageType_ = TextureResType::Local;
    bool backGroundImageScale9_ = false;
    bool clippingEnabled_ = false;
    LayoutType layoutType_ = LayoutType::Absolute;
};

} // namespace engine::ui
