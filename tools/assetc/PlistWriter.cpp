/*
 * Builds the property list of a sheet as one string: a dictionary of frames, then the metadata
 * with the page's size and file name. Names come from the frames and rectangles from the layout's
 * places, paired by index alone, so both must be in the same order.
 */
#include "tools/assetc/PlistWriter.h"

namespace assetc {
namespace {

// Works on one character at a time, so the & of an inserted entity is not escaped again: a&b
// becomes a&amp;b.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string pair(int a, int b) {
    return "{" + std::to_string(a) + "," + std::to_string(b) + "}";
}

// Puts key and value in as they are, so a value that may hold &, < or > must go through escape
// first.
std::string stringKey(const std::string& indent, const std::string& key, const std::string& value) {
    return indent + "<key>" + key + "</key><string>" + value + "</string>\n";
}

} // namespace

std::string PlistWriter::write(const SheetLayout& layout,
                               const std::vector<SheetSource::Frame>& frames,
                               const std::string& pageFile) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<plist version=\"1.0\">\n"
                      "<dict>\n"
                      "    <key>frames</key>\n"
                      "    <dict>\n";
    const std::string in = "            ";
    // Stops at the shorter of the two lists, so no index runs past either.
    for (std::size_t i = 0; i < frames.size() && i < layout.places().size(); ++i) {
        const SheetLayout::Place& at = layout.places()[i];
        out += "        <key>" + escape(frames[i].name) + "</key>\n        <dict>\n";
        // A place at 10,20 of 30 by 40 gives {{10,20},{30,40}}.
        out +=
            stringKey(in, "frame", "{" + pair(at.x, at.y) + "," + pair(at.width, at.height) + "}");
        out += stringKey(in, "offset", "{0,0}");
        out += in + "<key>rotated</key><false/>\n";
        out += stringKey(in, "sourceColorRect", "{{0,0}," + pair(at.width, at.height) + "}");
        out += stringKey(in, "sourceSize", pair(at.width, at.height));
        out += "        </dict>\n";
    }
    out += "    </dict>\n"
           "    <key>metadata</key>\n"
           "    <dict>\n"
           "        <key>format</key><integer>2</integer>\n";
    out += stringKey("        ", "size", pair(layout.pageWidth(), layout.pageHeight()));
    out += stringKey("        ", "textureFileName", escape(pageFile));
    out += "    </dict>\n"
           "</dict>\n"
           "</plist>\n";
    return out;
}

} // namespace assetc
