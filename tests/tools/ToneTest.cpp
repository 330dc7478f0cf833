/*
 * Checks that a tone given as a length and a list of pitches becomes the right samples and a valid
 * WAV file. Arguments are parsed, rendered to 16-bit samples and encoded; the header is then read
 * field by field, and the engine's own reader must report the same duration. Pitch is measured by
 * counting zero crossings in the samples, and bad arguments must name the list line they came
 * from.
 */
#include "tools/assetc/Tone.h"
#include "ToolFixture.h"
#include "engine/effects/AudioFileInfo.h"
#include "tools/assetc/SourceError.h"
#include "tools/assetc/WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace assetc;

namespace {

// Reads a little-endian number by starting at its last byte: 44 AC 00 00 gives 0xAC44, which is
// 44100. The caller must keep at + bytes within the vector, as nothing is checked here.
uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = v << 8 | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

// Sign changes from negative to positive: about one per period.
int upCrossings(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
    int n = 0;
    // Starts at from + 1 because each sample is compared with the one before it. A crossing
    // exactly on the border of two ranges is therefore counted in neither.
    for (std::size_t i = from + 1; i < to; ++i) {
        n += s[i - 1] < 0 && s[i] >= 0;
    }
    return n;
}

// The subclass gives the suite its own name, which also becomes part of the temporary folder's
// name.
class ToneTest : public tests::ToolFixture {};

TEST_F(ToneTest, WavHeaderDescribes16BitMonoAndTheLength) {
    const auto tone = Tone::parse({"0.25", "440"}, "sounds.txt", 3);
    const auto samples = tone.render(WavWriter::kSampleRate);
    // 0.25 s at 44100 samples per second is 11025 samples.
    ASSERT_EQ(samples.size(), 11025u);
    const auto wav = WavWriter::encode(samples);
    // A 44-byte header, then two bytes per sample: 44 + 22050 = 22094.
    ASSERT_EQ(wav.size(), 44u + 2 * 11025u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
    EXPECT_EQ(le(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(le(wav, 16, 4), 16u);    // fmt size
    EXPECT_EQ(le(wav, 20, 2), 1u);     // PCM
    EXPECT_EQ(le(wav, 22, 2), 1u);     // channels
    EXPECT_EQ(le(wav, 24, 4), 44100u); // sample rate
    EXPECT_EQ(le(wav, 28, 4), 88200u); // byte rate
    EXPECT_EQ(le(wav, 32, 2), 2u);     // block align
    EXPECT_EQ(le(wav, 34, 2), 16u);    // bits
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(le(wav, 40, 4), 2 * 11025u);

    const std::string file = path("blip.wav");
    write("blip.wav", std::string(wav.begin(), wav.end()));
    // The engine derives the length from the file: 22050 data bytes at 88200 bytes per second is
    // exactly 0.25 s.
    const auto seconds = engine::AudioFileInfo::readDuration(file);
    ASSERT_TRUE(seconds);
    EXPECT_DOUBLE_EQ(*seconds, 0.25);
}

TEST_F(ToneTest, PartsPlayTheirPitchesAndFadeAtTheEdges) {
    const auto tone = Tone::parse({"0.4", "440", "880"}, "sounds.txt", 1);
    const auto s = tone.render(44100);
    ASSERT_EQ(s.size(), 17640u);
    // Two pitches share the length equally: 17640 samples make two parts of 8820, or 0.2 s each.
    const std::size_t half = s.size() / 2;
    // 440 periods per second over 0.2 s is 88; one more or less is allowed for the edges of the
    // range.
    EXPECT_NEAR(upCrossings(s, 0, half), 88, 1);         // 440 Hz for 0.2 s
    EXPECT_NEAR(upCrossings(s, half, s.size()), 176, 1); // 880 Hz for 0.2 s
    EXPECT_EQ(s.front(), 0);
    EXPECT_LE(std::abs(s[half - 1]), 200) << "faded out before the next part";
    EXPECT_LE(std::abs(s.back()), 200);
    int peak = 0;
    for (int16_t v : s) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    // The tolerance allows for rounding and for samples that fall beside the crest of the wave.
    EXPECT_NEAR(peak, Tone::kAmplitude * 32767, 50);
}

TEST(ToneParseTest, BadTonesNameTheListLine) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // "1e2" would be 100, inside the range, so it is the exponent form that is refused. The case
    // with "440" and then "10" shows that pitches after the first are checked as well.
    const Case cases[] = {
        {{"0.3"}, "sounds.txt:7: error: a tone is SECONDS and at least one PITCH in Hz"},
        {{"0", "440"}, "sounds.txt:7: error: length '0' should be seconds above 0 and at most 600"},
        {{"601", "440"},
         "sounds.txt:7: error: length '601' should be seconds above 0 and at most 600"},
        {{"-1", "440"},
         "sounds.txt:7: error: length '-1' should be seconds above 0 and at most 600"},
        {{"1e2", "440"},
         "sounds.txt:7: error: length '1e2' should be seconds above 0 and at most 600"},
        {{"0.3", "440", "10"}, "sounds.txt:7: error: pitch '10' should be Hz from 20 to 20000"},
        {{"0.3", "nan"}, "sounds.txt:7: error: pitch 'nan' should be Hz from 20 to 20000"},
        {{"0.3", "4.4.0"}, "sounds.txt:7: error: pitch '4.4.0' should be Hz from 20 to 20000"},
    };
    for (const Case& c : cases) {
        try {
            Tone::parse(c.args, "sounds.txt", 7);
            ADD_FAILURE() << "accepted: " << c.args[0];
        } catch (const SourceError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
