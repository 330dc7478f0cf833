/*
 * Builds small WAV and Ogg files byte by byte and checks the length that AudioFileInfo reads from
 * their headers. The builders produce only the structure a reader has to walk; the audio itself is
 * silence or filler. A file whose length cannot be told must give an empty optional, not zero.
 */
#include "EffectsFixture.h"

#include "engine/effects/AudioFileInfo.h"

#include <optional>

using namespace engine;

namespace {

class AudioFileInfoTest : public EffectsFixture {
protected:
    // Goes by full path rather than through the resource root. Callers reuse one name for several
    // contents, so each call must read the disk afresh.
    std::optional<double> durationOf(const std::string& name, const std::string& bytes) {
        write(name, bytes);
        return AudioFileInfo::readDuration((dir_ / name).string());
    }

    // One Ogg page; the checksum is left zero since only the headers are read.
    static std::string oggPage(uint8_t type, uint64_t granule, uint32_t serial, uint32_t sequence,
                               const std::string& packet) {
        std::string out = "OggS";
        out += '\0';
        out += static_cast<char>(type);
        put32(out, static_cast<uint32_t>(granule));
        put32(out, static_cast<uint32_t>(granule >> 32));
        put32(out, serial);
        put32(out, sequence);
        put32(out, 0);
        std::string lacing;
        std::size_t left = packet.size();
        // A packet's length is stored as a run of bytes that ends with a value below 255. So 3000
        // bytes give eleven 255s and a 195, exactly 255 bytes give 255 and then 0, and an empty
        // packet gives a single 0. The cast matters where char is signed, as 255 would otherwise
        // compare as -1.
        do {
            const std::size_t n = std::min<std::size_t>(left, 255);
            lacing += static_cast<char>(n);
            left -= n;
        } while (left > 0 || static_cast<uint8_t>(lacing.back()) == 255);
        // The count is a single byte, so a packet may have at most 65024 bytes here.
        out += static_cast<char>(lacing.size());
        return out + lacing + packet;
    }
    static std::string vorbisIdentification(uint32_t rate) {
        std::string packet = "\x01vorbis";
        put32(packet, 0); // version
        packet += '\x02'; // channels
        put32(packet, rate);
        put32(packet, 0);
        put32(packet, 128000);
        put32(packet, 0);
        packet += '\xb8'; // block sizes
        packet += '\x01'; // framing
        return packet;
    }
};

TEST_F(AudioFileInfoTest, WavLengthComesFromTheByteRateAndTheDataChunk) {
    // A reader that skipped 5 bytes instead of 6 would land on the padding and miss the data
    // chunk.
    std::string list = "LIST";
    put32(list, 5);
    list += std::string("INFOx") + '\0'; // odd size, padded to even
    struct Case {
        const char* label;
        std::string bytes;
        std::optional<double> seconds;
    };
    // The cut file keeps 8000 of its 16000 data bytes, so it lasts 0.5 s whatever its chunk size
    // claims. The literal without a format chunk passes its length, 24, because it holds zero
    // bytes that would otherwise end the string early.
    const Case cases[] = {
        {"mono 16-bit", wav(1.0), 1.0},
        {"stereo 16-bit 44.1 kHz", wav(0.25, 44100, 2, 16), 0.25},
        {"mono 8-bit", wav(2.0, 22050, 1, 8), 2.0},
        {"a padded chunk before the data", wav(0.5, 8000, 1, 16, list), 0.5},
        {"data cut short", wav(1.0).substr(0, 44 + 8000), 0.5},
        {"no fmt chunk", std::string("RIFF\x10\0\0\0WAVEdata\x04\0\0\0\0\0\0\0", 24), std::nullopt},
        {"not a sound", "just some text that is long enough", std::nullopt},
        {"too short", "RIFF", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<double> seconds = durationOf("sound.wav", c.bytes);
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
        if (c.seconds) {
            EXPECT_NEAR(*seconds, *c.seconds, 1e-9);
        }
    }
    EXPECT_FALSE(AudioFileInfo::readDuration((dir_ / "absent.wav").string()));
}

TEST_F(AudioFileInfoTest, OggLengthIsTheLastGranuleOfTheStreamOverItsRate) {
    const std::string audio(3000, '\x55');
    const std::string file =
        oggPage(0x02, 0, 77, 0, vorbisIdentification(44100)) +
        oggPage(0x00, 0, 77, 1, std::string("\x03vorbis", 7) + std::string(40, 'c')) +
        oggPage(0x00, 22050, 77, 2, audio) + oggPage(0x04, 132300, 77, 3, audio) +
        // Trailing pages that carry no position, or belong to another stream, do not count.
        oggPage(0x00, ~uint64_t{0}, 77, 4, audio) + oggPage(0x02, 999999, 78, 0, audio);
    const std::optional<double> seconds = durationOf("music.ogg", file);
    ASSERT_TRUE(seconds);
    // 132300 / 44100 is 3 s. Using the first audio page would give 0.5 s, and counting the page of
    // stream 78 about 22.7 s.
    EXPECT_NEAR(*seconds, 3.0, 1e-9);

    // An Ogg stream that is not Vorbis has no length we can read.
    EXPECT_FALSE(durationOf("voice.ogg", oggPage(0x02, 0, 5, 0, std::string(40, 'O')) +
                                             oggPage(0x04, 48000, 5, 1, audio)));
}

} // namespace
