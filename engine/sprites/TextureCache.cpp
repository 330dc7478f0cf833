/*
 * Finds or creates one texture per image file, reading the pixel size from the file's header. A
 * request goes from the name asked for to a full path, and from there to the texture, so several
 * names can share one object. The byte parsers return no size for data they do not recognise, and
 * nothing is then cached. The two maps must be changed together, since names point at the keys of
 * the texture map.
 */
#include "engine/sprites/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace engine {
namespace {

std::unique_ptr<TextureCache>& instance() {
    static std::unique_ptr<TextureCache> s;
    return s;
}

// Bytes are widened before shifting, because a top byte of 0x80 or more would not fit a signed int
// when shifted by 24. The caller must make sure that at + 3 is inside the data.
uint32_t bigEndian32(const std::vector<uint8_t>& b, std::size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) |
           uint32_t(b[at + 3]);
}

unsigned bigEndian16(const std::vector<uint8_t>& b, std::size_t at) {
    return (unsigned(b[at]) << 8) | unsigned(b[at + 1]);
}

std::optional<Size> pngSize(const std::vector<uint8_t>& b) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4), so the fixed reads below stay in range.
    if (b.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) {
        return std::nullopt;
    }
    // The first chunk must be IHDR: length, type, then width and height.
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') {
        return std::nullopt;
    }
    const uint32_t w = bigEndian32(b, 16);
    const uint32_t h = bigEndian32(b, 20);
    if (w == 0 || h == 0) {
        return std::nullopt;
    }
    return Size(float(w), float(h));
}

bool isStartOfFrame(uint8_t marker) {
    // C0..CF carry frame headers except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<Size> jpegSize(const std::vector<uint8_t>& b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) {
        return std::nullopt;
    }
    // Starts after the two-byte start-of-image marker and walks from segment to segment until a
    // frame header turns up.
    std::size_t at = 2;
    while (at + 1 < b.size()) {
        if (b[at] != 0xFF) {
            return std::nullopt;
        }
        uint8_t marker = b[at + 1];
        // Moves one byte only, so that the second 0xFF is read again as the possible start of a
        // marker.
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            continue; // markers without a length
        }
        if (marker == 0xD9 || marker == 0xDA) {
            return std::nullopt; // end of image or scan data before any frame header
        }
        if (at + 2 > b.size()) {
            return std::nullopt;
        }
        const unsigned length = bigEndian16(b, at);
        // The length counts its own two bytes, so a smaller value is malformed, and a zero would
        // keep the walk from skipping the segment.
        if (length < 2) {
            return std::nullopt;
        }
        if (isStartOfFrame(marker)) {
            // length(2) precision(1) height(2) width(2)
            if (at + 7 > b.size()) {
                return std::nullopt;
            }
            // JPEG stores height before width, the reverse of PNG.
            const unsigned h = bigEndian16(b, at + 3);
            const unsigned w = bigEndian16(b, at + 5);
            if (w == 0 || h == 0) {
                return std::nullopt;
            }
            return Size(float(w), float(h));
        }
        // Position and length both start at the length field: a first segment with its length at 4
        // and a value of 16 leads to the next marker at 20. A length past the end of the data ends
        // the loop.
        at += length;
    }
    return std::nullopt;
}

} // namespace

TextureCache* TextureCache::getInstance() {
    auto& s = instance();
    if (!s) {
        s = std::make_unique<TextureCache>();
    }
    return s.get();
}

void TextureCache::destroyInstance() {
    instance().reset();
}

std::optional<Size> TextureCache::readImageSize(const std::vector<uint8_t>& bytes) {
    if (auto size = pngSize(bytes)) {
        return size;
    }
    return jpegSize(bytes);
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (file.empty()) {
        return nullptr;
    }
    // Fast path for a name seen before: it needs neither path resolution nor a file read.
    if (auto it = byName_.find(file); it != byName_.end()) {
        if (auto tex = textures_.find(it->second); tex != textures_.end()) {
            return tex->second.get();
        }
    }
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(file);
    if (fullPath.empty()) {
        Log::missingAsset("file", file);
        return nullptr;
    }
    // The file is already cached under another name, so only the new name is recorded and the
    // texture is shared.
    if (auto tex = textures_.find(fullPath); tex != textures_.end()) {
        byName_[file] = fullPath;
        return tex->second.get();
    }
    const auto size = readImageSize(files->getDataFromFile(fullPath));
    if (!size) {
        Log::error("TextureCache: " + file + ": not a PNG or JPEG image");
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(fullPath, *size);
    if (!texture) {
        return nullptr;
    }
    // Stored only once everything has succeeded, so a failed image leaves no entry and a later
    // call tries it again.
    textures_.emplace(fullPath, texture);
    byName_[file] = fullPath;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const {
    auto name = byName_.find(file);
    // A name that was never asked for is tried as a full path, which is how the textures are
    // keyed.
    const std::string& key = name != byName_.end() ? name->second : file;
    auto it = textures_.find(key);
    return it != textures_.end() ? it->second.get() : nullptr;
}

void TextureCache::removeTextureForKey(const std::string& file) {
    auto name = byName_.find(file);
    // This has to be a copy: a reference into byName_ would dangle once erase_if removes that
    // entry, while later entries are still being compared with it.
    const std::string key = name != byName_.end() ? name->second : file;
    textures_.erase(key);
    // Forgets each name that led to this file, not just the one given.
    std::erase_if(byName_, [&](const auto& entry) { return entry.second == key; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    byName_.clear();
}

} // namespace engine
