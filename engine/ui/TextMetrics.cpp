/*
 * Turns UTF-8 text into lines and sizes using fixed advances. measure runs layout, which decodes
 * the bytes, drops CR, cuts at LF and hands each piece to wrapLine when a width limit is given;
 * measureLines then combines the widest line with the line count. Decoding relies on
 * sequenceLength to accept or refuse each sequence, so the bit handling after it needs no checks
 * of its own.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Sums of advances are compared against a width; keep float noise from breaking a line
// that fits exactly.
constexpr float kFitTolerance = 1e-3f;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

// Requires i < s.size(), since the lead byte is read unchecked; the loop in decodeUtf8 guarantees
// it.
std::size_t TextMetrics::sequenceLength(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    // These bounds apply to the second byte only, which some lead bytes restrict further. E0 80 80
    // is refused because 0x80 lies below the 0xA0 set for E0.
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (b0 < 0x80) {
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        lo = b0 == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        hi = b0 == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        lo = b0 == 0xF0 ? 0x90 : 0x80;
        hi = b0 == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        // Reached by stray continuation bytes, by C0 and C1, which could only begin overlong
        // forms, and by F5 to FF.
        return 0;
    }
    // Tested before any later byte is read, so a sequence cut off by the end of the text counts as
    // malformed.
    if (i + length > s.size()) {
        return 0;
    }
    const auto b1 = static_cast<unsigned char>(s[i + 1]);
    if (b1 < lo || b1 > hi) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!isContinuation(static_cast<unsigned char>(s[i + k]))) {
            return 0;
        }
    }
    return length;
}

TextMetrics TextMetrics::forFontSize(float fontSize) {
    // 1.2 as 6/5 keeps whole sizes exact (1.2f × 20 is not 24 in floats).
    return TextMetrics(0.5f * fontSize, fontSize, fontSize * 6.0f / 5.0f);
}

TextMetrics TextMetrics::forBitmapFont() {
    constexpr float kNominalSize = 32.0f;
    constexpr float kAdvance = kNominalSize * 3.0f / 5.0f;
    return TextMetrics(kAdvance, kAdvance, kNominalSize);
}

TextMetrics::TextMetrics(float asciiAdvance, float wideAdvance, float lineHeight)
    : asciiAdvance_(asciiAdvance), wideAdvance_(wideAdvance), lineHeight_(lineHeight) {}

std::u32string TextMetrics::decodeUtf8(std::string_view s) {
    std::u32string out;
    // The byte count is an upper bound, as each code point uses at least one byte.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t length = sequenceLength(s, i);
        if (length == 0) {
            out.push_back(kReplacement);
            // Stepping one byte rather than a whole sequence keeps good characters that follow a
            // bad one: E2 82 41 gives U+FFFD twice and then 'A'.
            ++i;
            continue;
        }
        const auto b0 = static_cast<unsigned char>(s[i]);
        char32_t cp = length == 1   ? b0
                      : length == 2 ? (b0 & 0x1F)
                      : length == 3 ? (b0 & 0x0F)
                                    : (b0 & 0x07);
        // Each continuation byte adds six bits. For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
        for (std::size_t k = 1; k < length; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

std::string TextMetrics::encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Surrogates and values past U+10FFFF have no valid encoding; replacing them keeps the
        // output well formed. U+D800 is written as EF BF BD.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            cp = kReplacement;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

float TextMetrics::advance(char32_t codePoint) const {
    if (codePoint == U'\r' || codePoint == U'\n') {
        return 0;
    }
    return codePoint < 0x80 ? asciiAdvance_ : wideAdvance_;
}

float TextMetrics::width(std::u32string_view line) const {
    float w = 0;
    for (char32_t cp : line) {
        w += advance(cp);
    }
    return w;
}

std::vector<std::u32string> TextMetrics::layout(std::string_view text, float maxWidth) const {
    std::u32string decoded = decodeUtf8(text);
    // Removes CR everywhere, not just before LF, so "a\rb" becomes the single line "ab".
    decoded.erase(std::remove(decoded.begin(), decoded.end(), U'\r'), decoded.end());
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    // The exit test comes after a line is added, so empty text still yields one line and "a\n"
    // yields "a" and an empty line.
    for (;;) {
        const std::size_t end = decoded.find(U'\n', start);
        const std::u32string_view line = std::u32string_view(decoded).substr(
            start, end == std::u32string::npos ? std::u32string::npos : end - start);
        if (maxWidth > 0) {
            wrapLine(line, maxWidth, lines);
        } else {
            lines.emplace_back(line);
        }
        if (end == std::u32string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// Fills lines greedily and appends at least one to out. With advances of 10 and maxWidth 50, "aa
// bb c" gives "aa bb" (20 + 10 + 20 fits exactly) and then "c", as 50 + 10 + 10 does not fit.
void TextMetrics::wrapLine(std::u32string_view line, float maxWidth,
                           std::vector<std::u32string>& out) const {
    std::u32string current;
    float currentWidth = 0;
    bool started = false; // keeps leading and doubled spaces
    const float spaceWidth = advance(U' ');

    auto flush = [&] {
        out.push_back(current);
        current.clear();
        currentWidth = 0;
    };
    // Places a word on a fresh line, breaking it between characters when it is too wide.
    auto placeBroken = [&](std::u32string_view word) {
        for (char32_t cp : word) {
            const float w = advance(cp);
            // The empty check lets a character wider than maxWidth stand alone instead of pushing
            // an empty line before it.
            if (!current.empty() && currentWidth + w > maxWidth + kFitTolerance) {
                flush();
            }
            current.push_back(cp);
            currentWidth += w;
        }
    };

    std::size_t i = 0;
    for (;;) {
        std::size_t j = line.find(U' ', i);
        const std::u32string_view word =
            line.substr(i, j == std::u32string_view::npos ? std::u32string_view::npos : j - i);
        // Doubled spaces produce an empty word of width zero, which the joining branch below turns
        // into one more space.
        const float wordWidth = width(word);
        if (!started) {
            placeBroken(word);
            started = true;
        } else if (currentWidth + spaceWidth + wordWidth <= maxWidth + kFitTolerance) {
            current.push_back(U' ');
            current.append(word);
            currentWidth += spaceWidth + wordWidth;
        } else {
            // current is still empty when a leading space is followed by a word that does not fit;
            // flushing then would add a blank line.
            if (!current.empty()) {
                flush();
            }
            // The tail of a broken word stays in current, so the next word can join it.
            placeBroken(word);
        }
        if (j == std::u32string_view::npos) {
            break;
        }
        i = j + 1;
    }
    // Pushed even when empty, so that blank lines keep their height.
    out.push_back(current);
}

Size TextMetrics::measureLines(const std::vector<std::u32string>& lines) const {
    float widest = 0;
    for (const auto& line : lines) {
        widest = std::max(widest, width(line));
    }
    return Size(widest, lineHeight_ * static_cast<float>(lines.size()));
}

Size TextMetrics::measure(std::string_view text, float maxWidth) const {
    return measureLines(layout(text, maxWidth));
}

} // namespace engine::ui
