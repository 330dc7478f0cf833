#pragma once

#include "tools/assetc/LevelModel.h"

#include <string>

namespace assetc {

// A level as the plain JSON of docs/level-format.md, laid out to be read: one member a
// line, in the order the game reads them, and one card a line. Counters and "special" are
// written only when set, "r" only when not 0.
class LevelWriter {
public:
    static std::string write(const LevelModel& level);
};

} // namespace assetc
