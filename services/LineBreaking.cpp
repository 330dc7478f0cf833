#include "services/LineBreaking.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Length of the well-formed UTF-8 sequence at `i`, or 0 when there is none (overlong
// forms, surrogates and values above U+10FFFF are not well formed).
std::size_t sequenceLength(const std::string& s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (b0 < 0x80) {
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        lo = b0 == 0xE0 ? 0xA0 : 0x80;
        hi = b0 == 0xED ? 0x9F : 0xBF;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        lo = b0 == 0xF0 ? 0x90 : 0x80;
        hi = b0 == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > s.size()) {
        return 0;
    }
    const auto b1 = static_cast<unsigned char>(s[i + 1]);
    if (b1 < lo || b1 > hi) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// Byte offsets where the units of the text begin; false when the text cannot be cut.
bool unitStarts(const std::string& text, bool usesSpaces, std::vector<std::size_t>& starts) {
    if (usesSpaces) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i == 0 || (text[i] != ' ' && text[i - 1] == ' ')) {
                starts.push_back(i);
            }
        }
        return true;
    }
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0) {
            return false;
        }
        starts.push_back(i);
        i += length;
    }
    return true;
}

} // namespace

bool languageUsesSpaces(int language) {
    constexpr int kWithoutSpaces[] = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28};
    return std::find(std::begin(kWithoutSpaces), std::end(kWithoutSpaces), language) ==
           std::end(kWithoutSpaces);
}

bool isBasicLatin(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 32 && b <= 126;
    });
}

std::string breakLines(const std::string& text, int lines, bool usesSpaces) {
    std::vector<std::size_t> starts;
    if (!unitStarts(text, usesSpaces, starts)) {
        return "";
    }
    const std::size_t n = static_cast<std::size_t>(std::max(lines, 1));
    const std::size_t units = starts.size();
    const std::size_t perLine = units / n;
    const std::size_t longer = units % n;

    std::string out;
    out.reserve(text.size() + n);
    std::size_t unit = 0;
    for (std::size_t line = 0; line < n && unit < units; ++line) {
        const std::size_t end = unit + perLine + (line < longer ? 1 : 0);
        const std::size_t from = starts[unit];
        const std::size_t to = end < units ? starts[end] : text.size();
        out.append(text, from, to - from);
        if (end < units) {
            out.push_back('\n');
        }
        unit = end;
    }
    return out;
}
