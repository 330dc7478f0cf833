/*
 * Checks that an image's pixel size is read from its header bytes and that the cache hands out one
 * texture per file. The header tests pass hand-built PNG and JPEG bytes straight to readImageSize,
 * while the cache test writes files and goes through addImage. The images made here hold no pixel
 * data, so the size has to come from the header alone.
 */
#include "engine/sprites/TextureCache.h"

#include "tests/engine/assets/AssetFixture.h"

using namespace engine;

namespace {

class TextureCacheTest : public engine::testing::AssetFixture {};

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// A JPEG start with an APP0 segment before a baseline frame header.
std::string jpegBytes(unsigned w, unsigned h, char sof) {
    std::string b = "\xff\xd8";
    // The length of 6 counts its own two bytes and the four of "JFIF", so skipping by it lands
    // exactly on the fill byte.
    b += std::string("\xff\xe0\x00\x06JFIF", 8); // APP0, length 6
    b += std::string("\xff\xff", 2);             // a fill byte before the next marker
    b += std::string("\xff") + sof + std::string("\x00\x11\x08", 3);
    // JPEG stores height before width, the reverse of PNG, in two bytes each: 300 by 200 is
    // written as 00 c8 01 2c.
    b += char(h >> 8);
    b += char(h & 0xff);
    b += char(w >> 8);
    b += char(w & 0xff);
    b += std::string(12, '\0');
    return b;
}

TEST_F(TextureCacheTest, ReadsPixelSizeFromPngAndJpegHeaders) {
    EXPECT_EQ(TextureCache::readImageSize(bytesOf(pngBytes(640, 1136))), Size(640, 1136));
    // 70000 does not fit in 16 bits, so this fails if fewer than the four width bytes are used.
    EXPECT_EQ(TextureCache::readImageSize(bytesOf(pngBytes(70000, 3))), Size(70000, 3));
    EXPECT_EQ(TextureCache::readImageSize(bytesOf(jpegBytes(300, 200, '\xc0'))), Size(300, 200));
    EXPECT_EQ(TextureCache::readImageSize(bytesOf(jpegBytes(300, 200, '\xc2'))),
              Size(300, 200)); // progressive
}

TEST_F(TextureCacheTest, RejectsWhatIsNotAnImageHeader) {
    const std::string png = pngBytes(4, 4);
    // The GIF text is padded so that its length alone does not rule it out. The 20-byte cut ends
    // right after the width (8 + 4 + 4 + 4), so the height is missing. The DHT case stops after
    // the length field of that segment, with no frame header behind it.
    const std::vector<std::string> bad = {
        "",
        "GIF89a........................",
        png.substr(0, 20),                           // cut inside IHDR
        png.substr(0, 12) + "IDAT" + png.substr(16), // first chunk not IHDR
        pngBytes(0, 4),
        jpegBytes(300, 200, '\xc4').substr(0, 16), // a DHT table is not a frame header
        std::string("\xff\xd8\xff\xd9", 4),        // ends before any frame
    };
    for (const std::string& b : bad) {
        EXPECT_FALSE(TextureCache::readImageSize(bytesOf(b))) << ::testing::PrintToString(b);
    }
}

TEST_F(TextureCacheTest, AddImageCachesByFileAndReportsProblemsOnce) {
    writePng("ui/bg.png", 32, 16);
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* tex = cache->addImage("ui/bg.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->getContentSize(), Size(32, 16));
    EXPECT_EQ(tex->getPath(), root_.string() + "/ui/bg.png");
    // Same file, same texture, by either name.
    EXPECT_EQ(cache->addImage("ui/bg.png"), tex);
    // The relative name and the full path lead to one entry, which is why the size below is 1.
    EXPECT_EQ(cache->addImage(tex->getPath()), tex);
    EXPECT_EQ(cache->getTextureForKey("ui/bg.png"), tex);
    EXPECT_EQ(cache->size(), 1u);

    EXPECT_EQ(cache->addImage("ui/none.png"), nullptr);
    EXPECT_EQ(cache->addImage("ui/none.png"), nullptr);
    EXPECT_EQ(countLines("missing file: ui/none.png"), 1u);

    write("ui/text.png", "not an image at all");
    EXPECT_EQ(cache->addImage("ui/text.png"), nullptr);
    // A file that exists but cannot be understood gets its own message, and the count of "missing"
    // lines stays at one.
    EXPECT_EQ(countLines("ui/text.png: not a PNG or JPEG image"), 1u);
    EXPECT_EQ(countLines("missing"), 1u) << allLines();

    // The test holds no reference of its own to tex, so the pointer must not be used after this.
    cache->removeTextureForKey("ui/bg.png");
    EXPECT_EQ(cache->getTextureForKey("ui/bg.png"), nullptr);
    EXPECT_EQ(cache->size(), 0u);
}

} // namespace
