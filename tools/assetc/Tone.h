#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetc {

// A made-up sound: a length in seconds and one or more pitches in Hz played one after the
// other in equal parts. One pitch is a plain sine tone, two a two-tone blip, more a little
// tune. Every part fades in and out over a few milliseconds so that nothing clicks.
class Tone {
public:
    static constexpr double kMaxSeconds = 600.0;
    static constexpr double kMinPitch = 20.0;
    static constexpr double kMaxPitch = 20000.0;
    static constexpr double kAmplitude = 0.45; // of full scale
    static constexpr double kFadeSeconds = 0.005;

    // `args` is "SECONDS PITCH [PITCH...]"; a bad one throws SourceError at `file`:`line`.
    static Tone parse(const std::vector<std::string>& args, const std::string& file, int line);

    double seconds() const { return seconds_; }
    const std::vector<double>& pitches() const { return pitches_; }

    // The sound as 16-bit mono samples: round(seconds * sampleRate) of them.
    std::vector<int16_t> render(int sampleRate) const;

private:
    double seconds_ = 0;
    std::vector<double> pitches_;
};

} // namespace assetc
