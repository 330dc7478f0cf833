/*
 * Reads frame lines into Frame records. SourceFile has already checked the encoding and dropped
 * comments; parse splits each line into words, checks the fields from left to right and throws at
 * the first fault, so a caller gets either the full list or an error.
 */
#include "tools/assetc/SheetSource.h"

#include <map>
#include <optional>
#include <sstream>

namespace assetc {
namespace {

bool parseSide(const std::string& text, int& out) {
    // Five digits at most keeps stoi from overflowing, and digits alone rule out signs. Leading
    // zeros pass: 007 is 7.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != text.npos) {
        return false;
    }
    out = std::stoi(text);
    return out >= 1 && out <= SheetSource::kMaxSide;
}

bool parseColor(const std::string& text, RgbaImage::Color& out) {
    // The length is tested first, so text[0] exists; the search starts at 1, so a second '#' is
    // refused.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        return false;
    }
    const auto channel = [&](std::size_t i) {
        // Channel i takes two hex digits from 1 + 2 * i: in #1A2B3C, channel 1 is 2B, or 43.
        return static_cast<uint8_t>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16));
    };
    // Without an alpha pair the colour is opaque.
    out = RgbaImage::Color{channel(0), channel(1), channel(2),
                           text.size() == 9 ? channel(3) : uint8_t{255}};
    return true;
}

} // namespace

std::vector<SheetSource::Frame> SheetSource::parse(const SourceFile& source) {
    std::vector<Frame> frames;
    std::map<std::string, int> lineOfName;
    const std::string side = "a whole number from 1 to " + std::to_string(kMaxSide);
    for (const SourceFile::Line& line : source.lines()) {
        std::istringstream fields(line.text);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) {
            words.push_back(word);
        }
        // SourceFile drops only empty lines, so one holding just spaces or TABs gets this far.
        if (words.empty()) {
            continue;
        }
        if (words.size() != 4 && words.size() != 5) {
            throw source.error(line.number,
                               "a frame line is NAME WIDTH HEIGHT #RRGGBB [DRAWING]; this "
                               "one has " +
                                   std::to_string(words.size()) + " fields");
        }
        Frame frame;
        frame.name = words[0];
        frame.line = line.number;
        if (!parseSide(words[1], frame.width)) {
            throw source.error(line.number, "width '" + words[1] + "' should be " + side);
        }
        if (!parseSide(words[2], frame.height)) {
            throw source.error(line.number, "height '" + words[2] + "' should be " + side);
        }
        if (!parseColor(words[3], frame.color)) {
            throw source.error(line.number,
                               "colour '" + words[3] + "' should be #RRGGBB or #RRGGBBAA");
        }
        // With four words the frame keeps its default drawing, a Box.
        if (words.size() == 5) {
            const std::optional<SheetDrawing> drawing = SheetDrawing::parse(words[4]);
            if (!drawing) {
                throw source.error(line.number,
                                   "drawing '" + words[4] + "' should be " + SheetDrawing::kinds());
            }
            frame.drawing = *drawing;
        }
        if (auto seen = lineOfName.find(frame.name); seen != lineOfName.end()) {
            throw source.error(line.number, "frame '" + frame.name + "' again (first on line " +
                                                std::to_string(seen->second) + ")");
        }
        // The name must be copied here before the next line moves the frame away.
        lineOfName.emplace(frame.name, line.number);
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace assetc
