#pragma once

#include "engine/ui/TextMetrics.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

// A line of text in a bitmap font (.fnt). The font file is kept by name only; sizes come
// from `TextMetrics::forBitmapFont` so that layouts do not depend on the font's glyphs.
class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;
    bool init(const std::string& text, const std::string& fntFile);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    std::size_t getStringLength() const;
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }

    Size getVirtualRendererSize() const override;

private:
    std::string text_;
    std::string fntFile_;
};

} // namespace engine::ui
