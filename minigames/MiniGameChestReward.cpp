/*
 * Maps a won event level to the items and amounts in its chest. Levels 2 and 8 draw a random item
 * on each call, so a second call may give different contents.
 */
#include "minigames/MiniGameChestReward.h"

#include "engine/platform/Random48.h"

namespace {

constexpr int kCoins = 11;

GameItem item(int kind) {
    return static_cast<GameItem>(kind);
}

} // namespace

MiniGameChestReward::Items MiniGameChestReward::contents(int levelWon) {
    switch (levelWon) {
    case 2:
        return {{item(kCoins), 3000}, {item(static_cast<int>(engine::Random48::next() % 2)), 1}};
    case 4:
        return {{item(kCoins), 5000}, {item(5), 2}};
    case 6:
        return {{item(kCoins), 7500}, {item(1), 1}};
    case 8:
        // The remainder 0 to 3 becomes kind 2 to 5, so the pick can be kind 4 again, as a separate
        // entry.
        return {{item(kCoins), 10000},
                {item(4), 1},
                {item(2 + static_cast<int>(engine::Random48::next() % 4)), 1}};
    default:
        return {};
    }
}
