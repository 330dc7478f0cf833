/*
 * Shows one of three pictures with a title over it and keeps both centred and scaled to the
 * button. Loading a picture or changing the look selects the current picture, hands it to the
 * single shared sprite and then lays out the sprite and title again. Only the normal picture is
 * measured, and its size is what the button reports as its natural size. The layout reads the
 * sprite's size, so the picture has to be switched before it runs.
 */
#include "engine/ui/Button.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine::ui {

Button* Button::create() {
    return engine::create<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureResType type) {
    return engine::create<Button>(normal, pressed, disabled, type);
}

bool Button::init() {
    return init("", "", "", TextureResType::Local);
}

bool Button::init(const std::string& normal, const std::string& pressed,
                  const std::string& disabled, TextureResType type) {
    if (!Widget::init()) {
        return false;
    }
    // Both children must exist before loadTextures, which uses the sprite without a null check.
    sprite_ = Sprite::create();
    title_ = Text::create();
    if (!sprite_ || !title_) {
        return false;
    }
    sprite_->setAnchorPoint(Vec2(0.5f, 0.5f));
    title_->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The orders -1 and 1 put the picture behind the title and leave 0 free between them.
    addChild(sprite_, -1);
    addChild(title_, 1);
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    // These two are set before the normal picture loads, because that call ends by choosing among
    // all three for the current look.
    pressed_ = {pressed, type};
    disabled_ = {disabled, type};
    loadTextureNormal(normal, type);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
    normal_ = {file, type};
    // Measure the normal picture, then show whatever the current look needs.
    showPicture(normal_);
    // A missing picture leaves the sprite's previous size behind; it measures as nothing.
    const bool found = sprite_->getTexture() || sprite_->getSpriteFrame();
    // An empty or missing picture counts as size zero, so an earlier picture's size is not carried
    // over.
    normalSize_ = file.empty() || !found ? Size() : sprite_->getContentSize();
    showPicture(currentPicture());
    // getVirtualRendererSize returns normalSize_, so the measurement has to be stored before this
    // call.
    updateContentSizeFromRenderer();
}

// Leaves normalSize_ alone, so the natural size does not follow the pressed picture. The layout
// still runs, since the sprite may now have a different size and need another scale.
void Button::loadTexturePressed(const std::string& file, TextureResType type) {
    pressed_ = {file, type};
    showPicture(currentPicture());
    layoutRenderers();
}

void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
    disabled_ = {file, type};
    showPicture(currentPicture());
    layoutRenderers();
}

// Without a pressed or disabled name the normal picture stands in, and getCurrentFile then reports
// the normal name.
const Button::Picture& Button::currentPicture() const {
    switch (getLook()) {
    case WidgetLook::Pressed:
        return pressed_.file.empty() ? normal_ : pressed_;
    case WidgetLook::Disabled:
        return disabled_.file.empty() ? normal_ : disabled_;
    case WidgetLook::Normal:
        break;
    }
    return normal_;
}

const std::string& Button::getCurrentFile() const {
    return currentPicture().file;
}

void Button::showPicture(const Picture& picture) {
    Widget::showPicture(sprite_, picture.file, picture.type);
}

void Button::setTitleText(const std::string& text) {
    title_->setString(text);
}
const std::string& Button::getTitleText() const {
    return title_->getString();
}
void Button::setTitleFontName(const std::string& name) {
    title_->setFontName(name);
}
const std::string& Button::getTitleFontName() const {
    return title_->getFontName();
}
void Button::setTitleFontSize(float size) {
    title_->setFontSize(size);
}
float Button::getTitleFontSize() const {
    return title_->getFontSize();
}
void Button::setTitleColor(const Color3B& color) {
    // The title is made fully opaque; the colour passed in has no alpha, and getTitleColor drops
    // it again.
    title_->setTextColor(Color4B(color, 255));
}

Color3B Button::getTitleColor() const {
    const Color4B& c = title_->getTextColor();
    return Color3B(c.r, c.g, c.b);
}

void Button::setPressedActionEnabled(bool enabled) {
    pressedActionEnabled_ = enabled;
    layoutRenderers();
}

void Button::setZoomScale(float scale) {
    // NaN or infinity would spread into the scale of the sprite and title, so the old value is
    // kept. Negative values are accepted and make the button shrink while pressed.
    if (!std::isfinite(scale)) {
        Log::warning("Button: zoom scale is not a number, keeping " + std::to_string(zoomScale_));
        return;
    }
    zoomScale_ = scale;
    layoutRenderers();
}

void Button::onLookChanged() {
    showPicture(currentPicture());
    layoutRenderers();
}

void Button::onSizeChanged() {
    layoutRenderers();
}

void Button::layoutRenderers() {
    if (!sprite_ || !title_) {
        return; // still initialising
    }
    const Size& size = getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    // With the default scale of 0.1 a pressed button is drawn at 1.1 times its size, if press
    // zooming is on.
    const float zoom =
        pressedActionEnabled_ && getLook() == WidgetLook::Pressed ? 1.0f + zoomScale_ : 1.0f;

    float sx = 1.0f;
    float sy = 1.0f;
    const Size& picture = sprite_->getContentSize();
    // Stretches the picture only when the button has a size of its own; the checks above zero
    // prevent a division by zero. A 100 by 50 picture on a 200 by 50 button gets scales 2 and 1,
    // or 2.2 and 1.1 with a press zoom of 0.1.
    if (!isIgnoreContentAdaptWithSize() && picture.width > 0 && picture.height > 0) {
        sx = size.width / picture.width;
        sy = size.height / picture.height;
    }
    sprite_->setPosition(centre);
    sprite_->setScale(sx * zoom, sy * zoom);
    title_->setPosition(centre);
    // The title takes the zoom but not the stretch, so its letters keep their proportions.
    title_->setScale(zoom);
}

} // namespace engine::ui
