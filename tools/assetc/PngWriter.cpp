/*
 * Encodes a picture into the bytes of a PNG file, all in memory. encode lays the rows out as
 * scanlines, zlibStored wraps them in a zlib stream, and chunk frames each part with its length
 * and checksum. The Adler-32 covers the scanlines before wrapping, the CRC-32 each finished chunk.
 */
#include "tools/assetc/PngWriter.h"

#include <algorithm>
#include <array>
#include <string>

namespace assetc {
namespace {

// The length field of a stored block has 16 bits.
constexpr std::size_t kStoredBlockMax = 65535;

// Entry n is the remainder of the single byte n after eight steps, low bit first, which lets crc32
// take a whole byte at a time.
std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

// Highest byte first, as PNG and the zlib checksum need: 0x01020304 gives 01 02 03 04.
void put32(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

void chunk(std::vector<unsigned char>& out, const char* type,
           const std::vector<unsigned char>& body) {
    put32(out, static_cast<uint32_t>(body.size()));
    // The length counts the body only, but the checksum covers type and body, so its start is
    // marked after the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32(out, PngWriter::crc32(out.data() + start, out.size() - start));
}

// The scanlines (each led by filter type 0) as a zlib stream of stored blocks.
std::vector<unsigned char> zlibStored(const std::vector<unsigned char>& raw) {
    std::vector<unsigned char> out = {0x78, 0x01}; // deflate, 32 KiB window, no dictionary
    std::size_t pos = 0;
    // Runs at least once, because even empty data needs a block marked as last. 100000 bytes give
    // blocks of 65535 and 34465.
    do {
        const std::size_t size = std::min(kStoredBlockMax, raw.size() - pos);
        const bool last = pos + size == raw.size();
        out.push_back(last ? 1 : 0); // BFINAL, BTYPE 00
        // The size goes low byte first, then its complement: 5 gives 05 00 FA FF.
        out.push_back(static_cast<unsigned char>(size));
        out.push_back(static_cast<unsigned char>(size >> 8));
        out.push_back(static_cast<unsigned char>(~size));
        out.push_back(static_cast<unsigned char>(~size >> 8));
        out.insert(out.end(), raw.begin() + static_cast<long>(pos),
                   raw.begin() + static_cast<long>(pos + size));
        pos += size;
    } while (pos < raw.size());
    put32(out, PngWriter::adler32(raw.data(), raw.size()));
    return out;
}

} // namespace

uint32_t PngWriter::crc32(const unsigned char* data, std::size_t size, uint32_t crc) {
    static const std::array<uint32_t, 256> table = makeCrcTable();
    // The inversions here and at the end cancel out between calls, so an earlier result can be
    // carried on.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

uint32_t PngWriter::adler32(const unsigned char* data, std::size_t size, uint32_t adler) {
    constexpr uint32_t kMod = 65521;
    uint32_t a = adler & 0xFFFF;
    uint32_t b = adler >> 16;
    for (std::size_t i = 0; i < size; ++i) {
        // Reducing at every byte keeps both sums below 65521, so they cannot overflow.
        a = (a + data[i]) % kMod;
        b = (b + a) % kMod;
    }
    return b << 16 | a;
}

std::vector<unsigned char> PngWriter::encode(const RgbaImage& image) {
    const auto width = static_cast<std::size_t>(image.width());
    const auto height = static_cast<std::size_t>(image.height());
    std::vector<unsigned char> raw;
    raw.reserve(height * (1 + width * 4));
    const auto& pixels = image.pixels();
    for (std::size_t y = 0; y < height; ++y) {
        raw.push_back(0);
        const auto row = pixels.begin() + static_cast<long>(y * width * 4);
        raw.insert(raw.end(), row, row + static_cast<long>(width * 4));
    }

    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> out(std::begin(kSignature), std::end(kSignature));
    std::vector<unsigned char> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // depth 8, RGBA, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

} // namespace assetc
