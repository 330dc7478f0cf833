#pragma once

#include "tools/assetc/LevelModel.h"

#include <string>

namespace assetc {

// Reads a plain level source (docs/level-format.md) into a LevelModel: well-formed JSON, an
// object with a card list "desk", only known members and card keys, whole numbers in the
// 32-bit range where the game reads integers, and an "id" on every card. Whether the level
// plays well is LevelCheck's.
class LevelSource {
public:
    // Throws SourceError naming `file`: malformed JSON with its line and byte offset, other
    // faults with the path to the bad member ("desk 0, card #3: ...").
    static LevelModel parse(const std::string& text, const std::string& file);
};

} // namespace assetc
