#pragma once

#include "tools/assetc/LevelModel.h"

namespace assetc {

// Makes the level of a number from the layouts of LevelTemplates, the same on every run:
// the 48-bit generator is seeded from the level number alone. The level band sets the size
// of the table and of the stock and the prices and rewards (docs/level-format.md, "Generated
// levels"); ranks are left to the game to decide as cards turn up.
class LevelGenerator {
public:
    static LevelModel generate(int level);

    // The band of a level: 0 for 1–30, 1 for 31–100, 2 to 301, 3 to 1000, 4 to 2000, 5 to
    // 3500, 6 beyond.
    static int band(int level);
    // The tables of a band, everything but the cards and the stars.
    static void fillTables(LevelModel& model, int level);
};

} // namespace assetc
