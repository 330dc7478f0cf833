/*
 * Replays a win as streaks of one length and adds up what the reward lists pay, in 64-bit sums.
 * The star thresholds come from such replays and from the lowest possible score.
 */
#include "tools/assetc/LevelScore.h"

#include <algorithm>

namespace assetc {
namespace {

// Clamps the index at both ends: k = 7 in a list of 3 reads the last entry, and an empty list pays
// 0.
int64_t at(const std::vector<int>& list, int k) {
    if (list.empty()) {
        return 0;
    }
    return list[std::min<std::size_t>(static_cast<std::size_t>(std::max(k, 0)), list.size() - 1)];
}

} // namespace

int64_t LevelScore::win(const LevelModel& level, int length, int stockLeft) {
    const int n = level.cardCount();
    length = std::max(length, 1);
    int64_t score = 0;
    for (int i = 0; i < n; ++i) {
        score += at(level.continuousRewardScores, i % length);
    }
    // The streak running when the table clears: 10 cards in threes end on 1, 9 cards on a full 3.
    const int lastStreak = n % length == 0 ? length : n % length;
    return score + int64_t(std::max(stockLeft, 0)) * at(level.bottomCardRewardScores, lastStreak);
}

int64_t LevelScore::best(const LevelModel& level) {
    return win(level, std::max(level.cardCount(), 1), level.bottomNum - 1);
}

int64_t LevelScore::least(const LevelModel& level) {
    const auto& scores = level.continuousRewardScores;
    // The lowest entry rather than the first, since nothing here requires the list to ascend.
    const int64_t lowest = scores.empty() ? 0 : *std::min_element(scores.begin(), scores.end());
    return lowest * level.cardCount();
}

std::vector<int> LevelScore::stars(const LevelModel& level) {
    const auto down = [](int64_t v) { return static_cast<int>(v / 100 * 100); };
    return {down(least(level)), down(win(level, 3, 0)),
            down(win(level, 6, std::max(level.bottomNum - 1, 0) / 4))};
}

} // namespace assetc
