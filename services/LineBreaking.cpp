/*
 * Cuts a text into units, words or code points, and deals them out over the requested number of
 * lines. breakLines first collects the byte offset where each unit begins, then copies whole byte
 * ranges between those offsets, so it drops no character of the text.
 */
#include "services/LineBreaking.h"

#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Byte offsets where the units of the text begin; false when the text cannot be cut.
bool unitStarts(const std::string& text, bool usesSpaces, std::vector<std::size_t>& starts) {
    if (usesSpaces) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Offset 0 starts a unit even when it holds a space, so leading spaces are kept as a
            // unit of their own.
            if (i == 0 || (text[i] != ' ' && text[i - 1] == ' ')) {
                starts.push_back(i);
            }
        }
        return true;
    }
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = engine::ui::TextMetrics::sequenceLength(text, i);
        // A zero length must end the loop, since i would never advance.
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
        // Plain char may be signed, which would make bytes above 127 negative.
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
    // 7 units on 3 lines give perLine 2 and longer 1, so the lines take 3, 2 and 2 units. With 2
    // units perLine is 0 and the loop stops after two lines.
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
