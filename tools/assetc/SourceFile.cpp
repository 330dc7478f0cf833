/*
 * Splits text into numbered lines and validates them as it goes. fromText passes every line to
 * checkLine, which steps through it one UTF-8 sequence at a time using utf8Length; lines that pass
 * and are neither empty nor comments are kept.
 */
#include "tools/assetc/SourceFile.h"

#include "tools/assetc/FileBytes.h"

#include <cstdio>

namespace assetc {
namespace {

std::string hexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// Length of the UTF-8 sequence at `pos`, or 0 when the bytes there are not one.
std::size_t utf8Length(const std::string& text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    unsigned min = 0;
    unsigned value = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // min is the smallest value that needs this length; it lets the final test refuse overlong
        // forms such as C0 80.
        length = 2, min = 0x80, value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads all the continuation bytes.
    if (pos + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 2, 130, 8364, which is U+20AC.
        value = value << 6 | (byte(pos + i) & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < min || value > 0x10FFFF || surrogate ? 0 : length;
}

void checkLine(const SourceFile& file, int number, const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        // Columns count bytes from 1, not characters.
        const std::string column = " at column " + std::to_string(pos + 1);
        // Tested before the other control characters to give a message about line ends.
        if (c == '\r') {
            throw file.error(number,
                             "carriage return" + column + ": the file must have LF line ends only");
        }
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            throw file.error(number, "control character " + hexByte(c) + column);
        }
        const std::size_t length = utf8Length(text, pos);
        if (length == 0) {
            throw file.error(number, "not UTF-8: byte " + hexByte(c) + column);
        }
        pos += length;
    }
}

} // namespace

SourceFile SourceFile::read(const std::string& path) {
    return fromText(path, FileBytes::readText(path));
}

SourceFile SourceFile::fromText(const std::string& name, const std::string& text) {
    SourceFile file;
    // Set before any line is checked, because error() puts this name in its message.
    file.name_ = name;
    std::size_t pos = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    int number = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // A last line without LF runs to the end of the text; a final LF adds no extra empty line.
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(pos, end - pos);
        ++number;
        // Comments are checked as well, and skipped lines still count in number, so reported lines
        // match the file.
        checkLine(file, number, line);
        if (!line.empty() && line[0] != '#') {
            file.lines_.push_back({number, line});
        }
        pos = end + 1;
    }
    return file;
}

} // namespace assetc
