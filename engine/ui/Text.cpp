#include "engine/ui/Text.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"

#include <cmath>

namespace engine::ui {

Text* Text::create() {
    return engine::create<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    return engine::create<Text>(text, fontFile, fontSize);
}

bool Text::init() {
    return init("", "", kDefaultFontSize);
}

bool Text::init(const std::string& text, const std::string& fontFile, float fontSize) {
    if (!Widget::init()) {
        return false;
    }
    text_ = text;
    fontName_ = fontFile;
    setFontSize(fontSize); // lays out
    return true;
}

void Text::setString(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    relayout();
}

std::size_t Text::getStringLength() const {
    return TextMetrics::decodeUtf8(text_).size();
}

void Text::setFontSize(float size) {
    if (!(size > 0) || !std::isfinite(size)) {
        Log::warning("Text: font size " + std::to_string(size) + " is not usable, using " +
                     std::to_string(kDefaultFontSize));
        size = kDefaultFontSize;
    }
    fontSize_ = size;
    relayout();
}

void Text::setTextAreaSize(const Size& size) {
    if (!(size.width >= 0) || !(size.height >= 0) || !std::isfinite(size.width) ||
        !std::isfinite(size.height)) {
        Log::warning("Text: text area size is not usable, the text keeps its own size");
        areaSize_ = Size();
    } else {
        areaSize_ = size;
    }
    relayout();
}

Size Text::getAutoRenderSize() const {
    return getMetrics().measure(text_);
}

std::vector<std::string> Text::getLines() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& line : lines_) {
        out.push_back(TextMetrics::encodeUtf8(line));
    }
    return out;
}

void Text::enableOutline(const Color4B& color, int size) {
    outlineEnabled_ = true;
    outlineColor_ = color;
    outlineSize_ = std::max(0, size);
}

void Text::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlurRadius_ = std::max(0, blurRadius);
}

void Text::disableEffect() {
    outlineEnabled_ = false;
    shadowEnabled_ = false;
}

void Text::setContentSize(const Size& size) {
    setTextAreaSize(size);
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore) {
        setTextAreaSize(Size());
    } else {
        setTextAreaSize(getContentSize());
    }
}

Size Text::getVirtualRendererSize() const {
    Size size = getMetrics().measureLines(lines_);
    if (areaSize_.width > 0) {
        size.width = areaSize_.width;
    }
    if (areaSize_.height > 0) {
        size.height = areaSize_.height;
    }
    return size;
}

void Text::relayout() {
    lines_ = getMetrics().layout(text_, areaSize_.width);
    // The text always sizes itself: from the text alone, or from its area.
    Widget::ignoreContentAdaptWithSize(true);
}

} // namespace engine::ui
