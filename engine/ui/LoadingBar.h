#pragma once

#include "engine/actions/PercentTarget.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Sprite;
}

namespace engine::ui {

// Which end a loading bar fills from.
enum class LoadingBarDirection { Left, Right };

// A bar picture shown up to a percentage of its width. Progress actions drive it through
// `PercentTarget`. The content size follows the picture unless a size was set.
class LoadingBar : public Widget, public PercentTarget {
public:
    using Direction = LoadingBarDirection;

    static LoadingBar* create();
    static LoadingBar* create(const std::string& file, float percent = 0);
    static LoadingBar* create(const std::string& file, TextureResType type, float percent = 0);
    bool init() override;
    bool init(const std::string& file, TextureResType type, float percent);

    void loadTexture(const std::string& file, TextureResType type = TextureResType::Local);
    const std::string& getFile() const { return file_; }
    TextureResType getTextureResType() const { return type_; }
    Sprite* getRendererSprite() const { return sprite_; }

    // Clamped to 0..100; a value that is not a number is logged and taken as 0.
    void setPercent(float percent) override;
    float getPercent() const override { return percent_; }
    void setDirection(LoadingBarDirection direction) { direction_ = direction; }
    LoadingBarDirection getDirection() const { return direction_; }
    // The part of the content rectangle the bar covers, in the bar's own space.
    Rect getFilledRect() const;

    void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
    bool isScale9Enabled() const { return scale9Enabled_; }

    Size getVirtualRendererSize() const override { return pictureSize_; }

protected:
    void onSizeChanged() override;

private:
    std::string file_;
    TextureResType type_ = TextureResType::Local;
    Size pictureSize_;
    Sprite* sprite_ = nullptr; // child
    float percent_ = 0;
    LoadingBarDirection direction_ = LoadingBarDirection::Left;
    bool scale9Enabled_ = false;
};

} // namespace engine::ui
