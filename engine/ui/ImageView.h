#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Sprite;
}

namespace engine::ui {

// A picture as a widget. The content size follows the picture unless a size was set.
// Nine-slice scaling is kept as state for the renderer.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::Local);
    bool init() override;
    bool init(const std::string& file, TextureResType type);

    void loadTexture(const std::string& file, TextureResType type = TextureResType::Local);
    const std::string& getFile() const { return file_; }
    TextureResType getTextureResType() const { return type_; }
    Sprite* getRendererSprite() const { return sprite_; }

    void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
    bool isScale9Enabled() const { return scale9Enabled_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    Size getVirtualRendererSize() const override { return pictureSize_; }

protected:
    void onSizeChanged() override;

private:
    std::string file_;
    TextureResType type_ = TextureResType::Local;
    Size pictureSize_;
    Sprite* sprite_ = nullptr; // child
    bool scale9Enabled_ = false;
    Rect capInsets_;
};

} // namespace engine::ui
