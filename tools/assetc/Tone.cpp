/*
 * Turns the text arguments of a tone into checked numbers, then into samples. Parsing goes through
 * parseNumber and throws before a Tone with a bad value can get out, so render works on at least
 * one pitch and a length above zero. Rendering splits the samples among the pitches and shapes
 * each part separately.
 */
#include "tools/assetc/Tone.h"

#include "tools/assetc/SourceError.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace assetc {
namespace {

// Accepts plain decimals only: the character check keeps out signs, exponents, spaces, "inf" and
// "nan", which strtod would take. The end check then refuses what strtod leaves over, such as
// "1.2.3" or a lone ".".
bool parseNumber(const std::string& text, double& out) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0';
}

} // namespace

Tone Tone::parse(const std::vector<std::string>& args, const std::string& file, int line) {
    if (args.size() < 2) {
        throw SourceError(file, line, "a tone is SECONDS and at least one PITCH in Hz");
    }
    Tone tone;
    if (!parseNumber(args[0], tone.seconds_) || tone.seconds_ <= 0 || tone.seconds_ > kMaxSeconds) {
        throw SourceError(file, line,
                          "length '" + args[0] + "' should be seconds above 0 and at most 600");
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        double pitch = 0;
        if (!parseNumber(args[i], pitch) || pitch < kMinPitch || pitch > kMaxPitch) {
            throw SourceError(file, line, "pitch '" + args[i] + "' should be Hz from 20 to 20000");
        }
        tone.pitches_.push_back(pitch);
    }
    return tone;
}

std::vector<int16_t> Tone::render(int sampleRate) const {
    const auto total = static_cast<std::size_t>(std::llround(seconds_ * sampleRate));
    std::vector<int16_t> samples(total, 0);
    const std::size_t parts = pitches_.size();
    for (std::size_t part = 0; part < parts; ++part) {
        // Cutting by multiplying first leaves no gap or overlap: 10 samples in 3 parts run 0-3,
        // 3-6 and 6-10.
        const std::size_t begin = total * part / parts;
        const std::size_t end = total * (part + 1) / parts;
        const std::size_t length = end - begin;
        // A quarter of the part caps the fade, so the fade in and the fade out cannot meet: at
        // 44100 Hz it is 220.5 samples, but 100 in a part of 400.
        const double fade = std::min<double>(kFadeSeconds * sampleRate, length / 4.0);
        for (std::size_t i = 0; i < length; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            double gain = 1.0;
            const double fromEdge = static_cast<double>(std::min(i, length - 1 - i));
            if (fade > 0 && fromEdge < fade) {
                // Raised cosine: the gain is 0 at the edge, 0.5 halfway through the fade and close
                // to 1 at its end.
                gain = 0.5 - 0.5 * std::cos(std::numbers::pi * fromEdge / fade);
            }
            const double value =
                kAmplitude * gain * std::sin(2.0 * std::numbers::pi * pitches_[part] * t);
            samples[begin + i] = static_cast<int16_t>(std::lround(value * 32767.0));
        }
    }
    return samples;
}

} // namespace assetc
