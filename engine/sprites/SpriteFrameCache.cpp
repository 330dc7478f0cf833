/*
 * Reads property-list sheets into a map of sprite frames that is looked up by name. Loading runs
 * in two stages: the XML is first parsed into plain ParsedFrame values, and only when the entire
 * sheet has passed are the page texture fetched and the frames registered. The set of loaded sheet
 * names makes a repeated load return early, so it has to be cleared together with the frames.
 * Lookups come in a silent form and a reporting form, the second built on the first.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/sprites/TextureCache.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Holds the one cache in a function-local static, so it is constructed on first use and can be
// emptied and filled again.
std::unique_ptr<SpriteFrameCache>& instance() {
    static std::unique_ptr<SpriteFrameCache> s;
    return s;
}

// Exactly `count` numbers in a braced string such as "{{1,2},{3,4}}" or "{5,6}".
std::optional<std::vector<float>> parseNumbers(const char* text, std::size_t count) {
    std::vector<float> out;
    const char* p = text;
    int depth = 0;
    while (*p) {
        const char c = *p;
        if (c == '{') {
            ++depth;
            ++p;
        } else if (c == '}') {
            // Depth may not drop below zero, so "}1,2{" fails here even though its braces balance
            // in number.
            if (--depth < 0) {
                return std::nullopt;
            }
            ++p;
        } else if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++p;
        } else {
            char* end = nullptr;
            // strtof sets errno on a range error but does not clear it on success, so an old
            // ERANGE would otherwise reject a good number.
            errno = 0;
            const float v = std::strtof(p, &end);
            // When no number starts here, end stays at p. Without this exit the loop would never
            // move forward.
            if (end == p || errno == ERANGE) {
                return std::nullopt;
            }
            out.push_back(v);
            p = end;
        }
    }
    // For "{{1,2},{3,4}}" the depth ends at 0 with four numbers, which passes for a count of 4. A
    // missing closing brace leaves the depth above 0 and fails.
    if (depth != 0 || out.size() != count) {
        return std::nullopt;
    }
    return out;
}

// The value element following <key>name</key> in a plist dict.
pugi::xml_node valueFor(pugi::xml_node dict, const char* name) {
    // A plist dict is a flat run of key and value siblings, so the value is the element right
    // after its key. The first matching key wins, and an absent one gives a null node that tests
    // as false.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::string_view(key.text().get()) == name) {
            return key.next_sibling();
        }
    }
    return {};
}

// Plain values for one frame, kept apart from the cache until the whole sheet has been read.
struct ParsedFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Reads one frame dict; on failure returns the reason.
std::optional<std::string> parseFrame(pugi::xml_node dict, ParsedFrame& out) {
    const pugi::xml_node frame = valueFor(dict, "frame");
    if (!frame) {
        return "no 'frame' rectangle";
    }
    const auto rect = parseNumbers(frame.text().get(), 4);
    // The order is x, y, width, height. Negative sides are refused here with a reason;
    // SpriteFrame::init would refuse them as well, but the frame would then be skipped without a
    // message.
    if (!rect || (*rect)[2] < 0 || (*rect)[3] < 0) {
        return "bad 'frame' rectangle '" + std::string(frame.text().get()) + "'";
    }
    out.rect = Rect((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]);

    // Optional: without this key the offset keeps its default value. A key that is present but
    // malformed still fails the frame.
    if (const pugi::xml_node offset = valueFor(dict, "offset")) {
        const auto v = parseNumbers(offset.text().get(), 2);
        if (!v) {
            return "bad 'offset' '" + std::string(offset.text().get()) + "'";
        }
        out.offset = Vec2((*v)[0], (*v)[1]);
    }

    if (const pugi::xml_node rotated = valueFor(dict, "rotated")) {
        // Plist booleans are carried by the element's name, not by its text.
        const std::string_view tag = rotated.name();
        if (tag != "true" && tag != "false") {
            return "'rotated' is <" + std::string(tag) + ">, not <true/> or <false/>";
        }
        out.rotated = tag == "true";
    }

    // A frame stored turned shows its rectangle's sides swapped once turned back.
    out.originalSize =
        out.rotated ? Size(out.rect.size.height, out.rect.size.width) : out.rect.size;
    // An explicit source size replaces the default taken from the rectangle. Without one, a 40 by
    // 60 rectangle stored turned gives an original size of 60 by 40.
    if (const pugi::xml_node source = valueFor(dict, "sourceSize")) {
        const auto v = parseNumbers(source.text().get(), 2);
        if (!v || (*v)[0] < 0 || (*v)[1] < 0) {
            return "bad 'sourceSize' '" + std::string(source.text().get()) + "'";
        }
        out.originalSize = Size((*v)[0], (*v)[1]);
    }
    // Only the form of this value is checked; its numbers are not kept.
    if (const pugi::xml_node colorRect = valueFor(dict, "sourceColorRect")) {
        if (!parseNumbers(colorRect.text().get(), 4)) {
            return "bad 'sourceColorRect' '" + std::string(colorRect.text().get()) + "'";
        }
    }
    return std::nullopt;
}

std::string replaceExtension(const std::string& file, const std::string& ext) {
    const auto dot = file.find_last_of('.');
    const auto slash = file.find_last_of('/');
    // A dot before the last slash belongs to a directory, so "ui.v2/cards" becomes
    // "ui.v2/cards.png", while "cards.plist" becomes "cards.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return file + ext;
    }
    return file.substr(0, dot) + ext;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    auto& s = instance();
    if (!s) {
        s = std::make_unique<SpriteFrameCache>();
    }
    return s.get();
}

// Releases the cache's hold on its frames. The next getInstance call starts with an empty cache,
// and pointers to the old one must not be used after this.
void SpriteFrameCache::destroyInstance() {
    instance().reset();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) {
        return true;
    }
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(plist);
    if (fullPath.empty()) {
        Log::missingAsset("file", plist);
        return false;
    }
    const std::vector<uint8_t> bytes = files->getDataFromFile(fullPath);
    // Logs the reason with the sheet's name and returns false, so that a failing step can leave
    // with a single return.
    auto fail = [&](const std::string& why) {
        Log::error("SpriteFrameCache: " + plist + ": " + why);
        return false;
    };

    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        return fail("XML error at offset " + std::to_string(parsed.offset) + ": " +
                    parsed.description());
    }
    const pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) {
        return fail("no <plist><dict> root");
    }
    const pugi::xml_node metadata = valueFor(root, "metadata");
    std::string page;
    if (metadata) {
        if (const pugi::xml_node format = valueFor(metadata, "format")) {
            // A format key without text reads as -1 and is refused. A sheet without the key is
            // accepted as it is.
            if (format.text().as_int(-1) != 2) {
                return fail("format " + std::string(format.text().get()) +
                            " is not supported (only format 2)");
            }
        }
        // An absent name gives an empty string, which selects the name derived from the sheet
        // further down.
        page = valueFor(metadata, "textureFileName").text().get();
    }
    const pugi::xml_node frames = valueFor(root, "frames");
    if (std::string_view(frames.name()) != "dict") {
        return fail("no 'frames' dict");
    }

    // Frames are collected first, so a bad entry halfway through the sheet returns before anything
    // has reached the cache.
    std::vector<ParsedFrame> parsedFrames;
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        ParsedFrame frame;
        frame.name = key.text().get();
        const pugi::xml_node dict = key.next_sibling();
        if (std::string_view(dict.name()) != "dict") {
            return fail("frame '" + frame.name + "' (offset " + std::to_string(key.offset_debug()) +
                        ") has no dict");
        }
        if (auto why = parseFrame(dict, frame)) {
            return fail("frame '" + frame.name + "' (offset " +
                        std::to_string(dict.offset_debug()) + "): " + *why);
        }
        parsedFrames.push_back(std::move(frame));
    }

    // The page sits next to the sheet; report it under the name the sheet was asked by.
    if (page.empty()) {
        // The directory is cut off because it is added back below: "ui/cards.plist" gives
        // "cards.png". This relies on directoryOf keeping the trailing slash.
        page = replaceExtension(plist.substr(FileUtils::directoryOf(plist).size()), ".png");
    }
    const std::string pagePath = FileUtils::directoryOf(fullPath) + page;
    Texture2D* texture = nullptr;
    // Checking first lets a missing page be logged under the sheet's own directory instead of the
    // resolved path. addImage can still return null for a page it cannot read as an image, and the
    // frames are then added without a texture.
    if (files->isFileExist(pagePath)) {
        texture = TextureCache::getInstance()->addImage(pagePath);
    } else {
        Log::missingAsset("file", FileUtils::directoryOf(plist) + page);
    }

    for (ParsedFrame& parsedFrame : parsedFrames) {
        SpriteFrame* frame = SpriteFrame::create(texture, parsedFrame.rect, parsedFrame.rotated,
                                                 parsedFrame.offset, parsedFrame.originalSize);
        if (frame) {
            addSpriteFrame(frame, parsedFrame.name);
        }
    }
    // Marked only after success, so a sheet that failed is tried again on the next call. The key
    // is the string as passed in, so another spelling of the same path counts as a different
    // sheet.
    loadedSheets_.insert(plist);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return loadedSheets_.contains(plist);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        return;
    }
    // The name is written into the frame object itself, so a frame added under two names reports
    // the later one.
    frame->setName(name);
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it != frames_.end() ? it->second.get() : nullptr;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    // An empty name means that no picture was asked for, so it returns null without a report.
    if (!frame && !name.empty()) {
        Log::missingAsset("frame", name);
    }
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

// Both containers go together: if the sheet names stayed, loading a sheet again would return true
// at once without bringing its frames back.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loadedSheets_.clear();
}

} // namespace engine
