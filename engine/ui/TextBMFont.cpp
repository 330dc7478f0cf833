/*
 * Keeps a string and a font file name for a widget and reports the size of the string. Both init
 * and setString store the text first and only then have Widget re-read the size, because that call
 * comes back through getVirtualRendererSize.
 */
#include "engine/ui/TextBMFont.h"

#include "engine/base/Create.h"

namespace engine::ui {

TextBMFont* TextBMFont::create() {
    return engine::create<TextBMFont>();
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    return engine::create<TextBMFont>(text, fntFile);
}

bool TextBMFont::init() {
    return init("", "");
}

bool TextBMFont::init(const std::string& text, const std::string& fntFile) {
    if (!Widget::init()) {
        return false;
    }
    text_ = text;
    fntFile_ = fntFile;
    updateContentSizeFromRenderer();
    return true;
}

void TextBMFont::setString(const std::string& text) {
    text_ = text;
    updateContentSizeFromRenderer();
}

std::size_t TextBMFont::getStringLength() const {
    return TextMetrics::decodeUtf8(text_).size();
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    // No size refresh here: the measurement depends on text_ alone.
    fntFile_ = fntFile;
}

Size TextBMFont::getVirtualRendererSize() const {
    return TextMetrics::forBitmapFont().measure(text_);
}

} // namespace engine::ui
