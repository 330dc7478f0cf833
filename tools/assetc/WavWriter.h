#pragma once

#include <cstdint>
#include <vector>

namespace assetc {

// A WAV file of 16-bit mono PCM samples: the RIFF header, a "fmt " chunk and the "data"
// chunk.
class WavWriter {
public:
    static constexpr int kSampleRate = 44100;

    static std::vector<unsigned char> encode(const std::vector<int16_t>& samples,
                                             int sampleRate = kSampleRate);
};

} // namespace assetc
