/*
 * Checks the PNG encoder by taking its output apart with a small reader of its own: one helper
 * splits the file into chunks, another unpacks the stored data inside the IDAT chunk. Both compare
 * or read big-endian numbers through be32. The checksums are recomputed with PngWriter's own
 * functions, which is why a separate test pins those to known values. The encoded bytes also go to
 * the engine's TextureCache, which must read the same picture size from them.
 */
#include "tools/assetc/PngWriter.h"
#include "engine/sprites/TextureCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using assetc::PngWriter;
using assetc::RgbaImage;

namespace {

// The caller must make sure that four bytes are there. Each byte is widened before the shift,
// since a byte of 0x80 or more shifted by 24 would not fit a signed int.
uint32_t be32(const std::vector<unsigned char>& b, std::size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
           uint32_t(b[at + 3]);
}

struct Chunk {
    std::string type;
    std::vector<unsigned char> body;
    // The value stored in the file; the tests compare it with a computed one.
    uint32_t crc;
};

std::vector<Chunk> chunks(const std::vector<unsigned char>& png) {
    std::vector<Chunk> out;
    // Starts after the 8-byte signature. A chunk takes 12 bytes besides its body: length, type and
    // CRC at four bytes each. An IEND with an empty body is exactly 12 bytes, so the condition
    // still lets it in.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const uint32_t size = be32(png, at);
        Chunk c;
        c.type.assign(png.begin() + at + 4, png.begin() + at + 8);
        c.body.assign(png.begin() + at + 8, png.begin() + at + 8 + size);
        c.crc = be32(png, at + 8 + size);
        out.push_back(c);
        at += 12 + size;
    }
    return out;
}

// Undoes a zlib stream of stored deflate blocks, checking every length field and the
// Adler-32 at the end; the number of blocks goes to `blocks`.
std::vector<unsigned char> inflateStored(const std::vector<unsigned char>& z, int& blocks) {
    EXPECT_EQ(z[0], 0x78);
    // The two header bytes read as one number must divide by 31: 0x78 0x01 is 30721, which is 31 *
    // 991.
    EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0) << "zlib header check bits";
    std::vector<unsigned char> out;
    std::size_t at = 2;
    blocks = 0;
    for (bool last = false; !last;) {
        // Bit 0 marks the last block and the two bits above it give the type, 0 for stored.
        last = z.at(at) & 1;
        EXPECT_EQ(z[at] >> 1, 0) << "a stored block";
        const unsigned len = z.at(at + 1) | z.at(at + 2) << 8;
        const unsigned nlen = z.at(at + 3) | z.at(at + 4) << 8;
        EXPECT_EQ(len ^ 0xFFFFu, nlen);
        out.insert(out.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
        at += 5 + len;
        ++blocks;
    }
    EXPECT_EQ(be32(z, at), PngWriter::adler32(out.data(), out.size()));
    EXPECT_EQ(at + 4, z.size());
    return out;
}

TEST(PngWriterTest, ChecksumsMatchTheirKnownValues) {
    const auto bytes = [](const char* s) { return reinterpret_cast<const unsigned char*>(s); };
    EXPECT_EQ(PngWriter::crc32(bytes("123456789"), 9), 0xCBF43926u);
    EXPECT_EQ(PngWriter::crc32(bytes("IEND"), 4), 0xAE426082u);
    // Passing the CRC of the first part as the start value continues the sum, so two pieces give
    // the same result as the whole string.
    EXPECT_EQ(PngWriter::crc32(bytes("6789"), 4, PngWriter::crc32(bytes("12345"), 5)), 0xCBF43926u);
    EXPECT_EQ(PngWriter::crc32(nullptr, 0), 0u);
    EXPECT_EQ(PngWriter::adler32(bytes("Wikipedia"), 9), 0x11E60398u);
    EXPECT_EQ(PngWriter::adler32(nullptr, 0), 1u);
    const std::vector<unsigned char> ones(100000, 0xFF); // sums wrap the modulus
    EXPECT_EQ(PngWriter::adler32(ones.data(), ones.size()), 0x149A302Cu);
}

TEST(PngWriterTest, ATinyPictureIsAValidPngWithItsPixels) {
    RgbaImage image(2, 1);
    image.set(0, 0, {255, 0, 0, 255});
    image.set(1, 0, {0, 0, 255, 128});
    const auto png = PngWriter::encode(image);

    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    const auto list = chunks(png);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].type, "IHDR");
    // Width 2 and height 1 in four bytes each, then bit depth 8, colour type 6 for RGBA, and zeros
    // for compression, filter and interlace.
    EXPECT_EQ(list[0].body, (std::vector<unsigned char>{0, 0, 0, 2, 0, 0, 0, 1, 8, 6, 0, 0, 0}));
    EXPECT_EQ(list[1].type, "IDAT");
    EXPECT_EQ(list[2].type, "IEND");
    EXPECT_EQ(list[2].crc, 0xAE426082u);
    for (const Chunk& c : list) {
        // A chunk's CRC covers its type and body but not its length field.
        std::vector<unsigned char> typed(c.type.begin(), c.type.end());
        typed.insert(typed.end(), c.body.begin(), c.body.end());
        EXPECT_EQ(c.crc, PngWriter::crc32(typed.data(), typed.size())) << c.type;
    }
    int blocks = 0;
    EXPECT_EQ(inflateStored(list[1].body, blocks),
              (std::vector<unsigned char>{0, 255, 0, 0, 255, 0, 0, 255, 128}));
    EXPECT_EQ(blocks, 1);

    const auto size = engine::TextureCache::readImageSize(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 2);
    EXPECT_EQ(size->height, 1);
}

TEST(PngWriterTest, LargePicturesSpanSeveralStoredBlocks) {
    RgbaImage image(300, 200); // 200 rows of 1 + 1200 bytes: four blocks
    image.fill(10, 20, 5, 5, {1, 2, 3, 4});
    const auto png = PngWriter::encode(image);
    const auto list = chunks(png);
    ASSERT_EQ(list.size(), 3u);
    int blocks = 0;
    const auto raw = inflateStored(list[1].body, blocks);
    // The raw data is 200 * 1201 = 240200 bytes. A stored block holds at most 65535, so three
    // reach only 196605 and a fourth is needed.
    EXPECT_EQ(blocks, 4);
    ASSERT_EQ(raw.size(), 200u * 1201u);
    EXPECT_EQ(raw[22 * 1201], 0); // filter byte of row 22
    // The fill covers columns 10 to 14 of rows 20 to 24. Column 12 therefore has alpha 4, and
    // column 15 is the first one past it, still transparent.
    EXPECT_EQ(raw[22 * 1201 + 1 + 12 * 4 + 3], 4);
    EXPECT_EQ(raw[22 * 1201 + 1 + 15 * 4 + 3], 0);

    const auto size = engine::TextureCache::readImageSize(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 300);
    EXPECT_EQ(size->height, 200);
}

} // namespace
