#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Sprite;
}

namespace engine::ui {

class Text;

// A touchable picture with an optional title. It shows the normal, pressed or disabled
// picture as its look changes; a missing pressed or disabled picture falls back to the
// normal one. The content size follows the normal picture unless a size was set. Press
// zooming is off by default (the game scales its buttons itself); when on, the picture
// and title grow by the zoom scale while pressed.
class Button : public Widget {
public:
    static constexpr float kDefaultZoomScale = 0.1f;

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "",
                          TextureResType type = TextureResType::Local);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              TextureResType type);

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType type = TextureResType::Local);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::Local);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::Local);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::Local);
    const std::string& getNormalFile() const { return normal_.file; }
    const std::string& getPressedFile() const { return pressed_.file; }
    const std::string& getDisabledFile() const { return disabled_.file; }
    TextureResType getNormalTextureResType() const { return normal_.type; }
    // The picture shown for the current look.
    const std::string& getCurrentFile() const;
    Sprite* getRendererSprite() const { return sprite_; }

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const;
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    Text* getTitleRenderer() const { return title_; }

    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    void setZoomScale(float scale);
    float getZoomScale() const { return zoomScale_; }

    void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
    bool isScale9Enabled() const { return scale9Enabled_; }

    Size getVirtualRendererSize() const override { return normalSize_; }

protected:
    void onLookChanged() override;
    void onSizeChanged() override;

private:
    struct Picture {
        std::string file;
        TextureResType type = TextureResType::Local;
    };

    void showPicture(const Picture& picture);
    void layoutRenderers();
    const Picture& currentPicture() const;

    Picture normal_;
    Picture pressed_;
    Picture disabled_;
    Size normalSize_;
    Sprite* sprite_ = nullptr; // child
    Text* title_ = nullptr;    // child
    bool pressedActionEnabled_ = false;
    float zoomScale_ = kDefaultZoomScale;
    bool scale9Enabled_ = false;
};

} // namespace engine::ui
