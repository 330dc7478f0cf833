/*
 * Builds the whole WAV file in memory, header first and then the samples, with every number
 * written low byte first through put16 and put32.
 */
#include "tools/assetc/WavWriter.h"

namespace assetc {
namespace {

void put16(std::vector<unsigned char>& out, uint32_t value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

void put32(std::vector<unsigned char>& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Copies exactly four characters and no NUL, so `name` must have at least four.
void tag(std::vector<unsigned char>& out, const char* name) {
    out.insert(out.end(), name, name + 4);
}

} // namespace

std::vector<unsigned char> WavWriter::encode(const std::vector<int16_t>& samples, int sampleRate) {
    constexpr uint32_t kChannels = 1;
    constexpr uint32_t kBytesPerSample = 2;
    const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    std::vector<unsigned char> out;
    out.reserve(44 + dataSize);
    tag(out, "RIFF");
    // The RIFF size leaves out its own 8 bytes of tag and size: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header make 36.
    put32(out, 36 + dataSize);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, kChannels);
    put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 44100 Hz gives 88200.
    put32(out, static_cast<uint32_t>(sampleRate) * kChannels * kBytesPerSample);
    put16(out, kChannels * kBytesPerSample);
    put16(out, 8 * kBytesPerSample);
    tag(out, "data");
    put32(out, dataSize);
    for (int16_t sample : samples) {
        put16(out, static_cast<uint16_t>(sample));
    }
    return out;
}

} // namespace assetc
