#pragma once

#include <optional>
#include <string>

namespace engine {

// What can be learnt about a sound file from its headers alone, without decoding it.
class AudioFileInfo {
public:
    // Seconds of sound in a WAV or Ogg Vorbis file; nothing for other formats or for
    // headers that do not add up.
    static std::optional<double> readDuration(const std::string& fullPath);
};

} // namespace engine
