#include "engine/effects/AudioFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t le64(const unsigned char* p) {
    return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32;
}

bool readAt(std::ifstream& in, uint64_t offset, unsigned char* out, std::size_t size) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in.gcount()) == size;
}

// RIFF chunks after "WAVE": the byte rate from "fmt ", the length from "data".
std::optional<double> wavDuration(std::ifstream& in, uint64_t fileSize) {
    uint32_t byteRate = 0;
    uint64_t offset = 12;
    unsigned char header[8];
    while (offset + 8 <= fileSize && readAt(in, offset, header, 8)) {
        const uint32_t size = le32(header + 4);
        const uint64_t body = offset + 8;
        if (std::memcmp(header, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!readAt(in, body, fmt, sizeof fmt)) {
                return std::nullopt;
            }
            byteRate = le32(fmt + 8);
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (byteRate == 0) {
                return std::nullopt;
            }
            // Streamed files leave the size open (0xFFFFFFFF); trust the file instead.
            const uint64_t available = fileSize > body ? fileSize - body : 0;
            const uint64_t bytes = std::min<uint64_t>(size, available);
            return static_cast<double>(bytes) / byteRate;
        }
        offset = body + size + (size & 1); // chunks are padded to even sizes
    }
    return std::nullopt;
}

// The sample rate from the Vorbis identification header on the first page, the length from
// the granule position of the stream's last page.
std::optional<double> oggDuration(std::ifstream& in, uint64_t fileSize) {
    unsigned char page[27];
    if (!readAt(in, 0, page, sizeof page)) {
        return std::nullopt;
    }
    const uint32_t serial = le32(page + 14);
    const unsigned segments = page[26];
    std::vector<unsigned char> table(segments);
    unsigned char ident[16];
    if (!readAt(in, 27, table.data(), segments) || !readAt(in, 27 + segments, ident, 16) ||
        ident[0] != 1 || std::memcmp(ident + 1, "vorbis", 6) != 0) {
        return std::nullopt;
    }
    const uint32_t rate = le32(ident + 12);
    if (rate == 0) {
        return std::nullopt;
    }

    // The last page sits within the last 64 KiB (a page is at most 65307 bytes).
    const uint64_t tailSize = std::min<uint64_t>(fileSize, 65536 + 27);
    std::vector<unsigned char> tail(tailSize);
    if (!readAt(in, fileSize - tailSize, tail.data(), tail.size())) {
        return std::nullopt;
    }
    for (std::size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
        const unsigned char* p = tail.data() + i;
        if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0 || le32(p + 14) != serial) {
            continue;
        }
        const uint64_t granule = le64(p + 6);
        if (granule == ~uint64_t{0}) {
            continue; // a page on which no packet ends carries no position
        }
        return static_cast<double>(granule) / rate;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> AudioFileInfo::readDuration(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    if (end < 12) {
        return std::nullopt;
    }
    const uint64_t fileSize = static_cast<uint64_t>(end);
    unsigned char magic[12];
    if (!readAt(in, 0, magic, sizeof magic)) {
        return std::nullopt;
    }
    if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0) {
        return wavDuration(in, fileSize);
    }
    if (std::memcmp(magic, "OggS", 4) == 0) {
        return oggDuration(in, fileSize);
    }
    return std::nullopt;
}

} // namespace engine
