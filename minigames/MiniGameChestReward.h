#pragma once

#include <utility>
#include <vector>

// The item kinds (defined with the item inventory).
enum GameItem : int;

// The chests on the path of the runner event and the pairs event: one after every second
// event level, the fourth in a popup of its own.
class MiniGameChestReward {
public:
    using Items = std::vector<std::pair<GameItem, int>>;

    // The chest opened by winning `levelWon` (2, 4, 6 or 8); empty for an odd level or one
    // outside the path. The random picks draw from the 48-bit generator.
    static Items contents(int levelWon);
    // Whether the chest of `levelWon` opens in the popup that flies its items to given
    // points (the last chest) rather than the plain chest popup.
    static bool isLastChest(int levelWon) { return levelWon == 8; }
};
