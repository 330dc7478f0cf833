#pragma once

#include "tools/assetc/LevelModel.h"

#include <cstdint>
#include <vector>

namespace assetc {

// The score a level pays, from its reward lists: each table card played pays
// "continuousRewardScores" by the streak before it (the last entry beyond the end), and at
// the win every stock card left pays "bottomCardRewardScores" by the streak at that moment.
// The first stock card is drawn by the deal itself, so at most bottomNum − 1 are left.
class LevelScore {
public:
    // A win in streaks of `length` cards (the last one shorter), `stockLeft` cards left.
    static int64_t win(const LevelModel& level, int length, int stockLeft);
    // Every card in one streak and the whole stock left: no win pays more.
    static int64_t best(const LevelModel& level);
    // Every card played on its own: no win pays less.
    static int64_t least(const LevelModel& level);
    // Three ascending thresholds for one, two and three stars: one star for any win, two
    // for streaks of three, three for streaks of six with a quarter of the stock left;
    // rounded down to hundreds.
    static std::vector<int> stars(const LevelModel& level);
};

} // namespace assetc
