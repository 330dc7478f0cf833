#pragma once

#include "engine/base/Color.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace engine::ui {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A line or box of text in a TrueType-style font, measured with `TextMetrics`. Without a
// text area the content size is the text's own size; with one, the text wraps to the
// area's width and the content size is the area (a zero area height takes the text's
// height). Outline and shadow are kept for the renderer.
class Text : public Widget {
public:
    static constexpr float kDefaultFontSize = 10.0f;

    static Text* create();
    static Text* create(const std::string& text, const std::string& fontFile, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Number of code points.
    std::size_t getStringLength() const;
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    // A size that is not positive or not finite is logged and replaced by the default.
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    // Width 0: no wrapping; height 0: as high as the text.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return areaSize_; }
    void setTextHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return hAlignment_; }
    void setTextVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return vAlignment_; }

    // The size of the text on its own, without any text area.
    Size getAutoRenderSize() const;
    // The laid-out lines, in UTF-8.
    std::vector<std::string> getLines() const;
    TextMetrics getMetrics() const { return TextMetrics::forFontSize(fontSize_); }

    void enableOutline(const Color4B& color, int size = 1);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255),
                      const Size& offset = Size(2, -2), int blurRadius = 0);
    void disableEffect();
    bool isOutlineEnabled() const { return outlineEnabled_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outlineSize_; }
    bool isShadowEnabled() const { return shadowEnabled_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlurRadius_; }

    // A custom size is a text area of that size.
    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool ignore) override;
    Size getVirtualRendererSize() const override;

private:
    void relayout();

    std::string text_;
    std::string fontName_;
    float fontSize_ = kDefaultFontSize;
    Color4B textColor_;
    Size areaSize_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    std::vector<std::u32string> lines_;

    bool outlineEnabled_ = false;
    Color4B outlineColor_;
    int outlineSize_ = 0;
    bool shadowEnabled_ = false;
    Color4B shadowColor_;
    Size shadowOffset_;
    int shadowBlurRadius_ = 0;
};

} // namespace engine::ui
