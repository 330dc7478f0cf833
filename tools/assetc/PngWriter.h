#pragma once

#include "tools/assetc/RgbaImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetc {

// Writes a picture as a PNG file: 8-bit RGBA, no filtering, the pixel data in stored
// (uncompressed) deflate blocks inside a zlib stream. Large but simple, and any PNG reader
// takes it.
class PngWriter {
public:
    static std::vector<unsigned char> encode(const RgbaImage& image);

    // The CRC-32 of PNG chunks and zip files (polynomial 0xEDB88320); pass the last result
    // as `crc` to continue over more bytes.
    static uint32_t crc32(const unsigned char* data, std::size_t size, uint32_t crc = 0);
    // The Adler-32 checksum that ends a zlib stream.
    static uint32_t adler32(const unsigned char* data, std::size_t size, uint32_t adler = 1);
};

} // namespace assetc
