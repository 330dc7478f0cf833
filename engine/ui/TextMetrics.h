#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Deterministic text layout shared by the text widgets and a renderer. No font file is
// read: every code point below U+0080 advances `asciiAdvance`, every other one (and every
// byte of broken UTF-8, which counts as one character) advances `wideAdvance`, and lines
// are `lineHeight` apart. LF breaks lines; CR is ignored so that CRLF text measures like LF.
class TextMetrics {
public:
    // A TrueType-style font of the given size: 0.5 × size for ASCII, 1.0 × size otherwise,
    // lines 1.2 × size apart.
    static TextMetrics forFontSize(float fontSize);
    // A bitmap font of nominal size 32: every character 0.6 × 32 wide, lines 32 apart.
    static TextMetrics forBitmapFont();

    TextMetrics(float asciiAdvance, float wideAdvance, float lineHeight);

    // Decodes UTF-8; each byte that does not start a well-formed sequence becomes U+FFFD.
    static std::u32string decodeUtf8(std::string_view text);
    static std::string encodeUtf8(std::u32string_view text);
    // Length of the well-formed UTF-8 sequence starting at byte `i`, or 0 when none starts
    // there (overlong forms, surrogates and values above U+10FFFF are not well formed).
    static std::size_t sequenceLength(std::string_view s, std::size_t i);

    float advance(char32_t codePoint) const;
    float lineHeight() const { return lineHeight_; }
    float width(std::u32string_view line) const;

    // Splits into lines at LF and, when `maxWidth` > 0, wraps at spaces so that each line
    // fits; a word wider than `maxWidth` on its own is broken between characters. The
    // space at a wrap point is dropped.
    std::vector<std::u32string> layout(std::string_view text, float maxWidth = 0) const;
    // Widest line × number of lines (an empty text is one empty line: zero wide, one line
    // high).
    Size measure(std::string_view text, float maxWidth = 0) const;
    Size measureLines(const std::vector<std::u32string>& lines) const;

private:
    void wrapLine(std::u32string_view line, float maxWidth, std::vector<std::u32string>& out) const;

    float asciiAdvance_;
    float wideAdvance_;
    float lineHeight_;
};

} // namespace engine::ui
