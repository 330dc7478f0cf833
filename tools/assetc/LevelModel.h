#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace assetc {

// A level as the asset tool sees it: the members of a level file (docs/level-format.md),
// with the cards of every desk. Desk 0 is the file's "desk", the others its "spare" desks in
// order.
struct LevelModel {
    struct Card {
        int id = 0;
        std::optional<int> type;         // "t"; none: a random suit
        std::optional<int> num;          // "special"."num": −1 any rank, 0..12, 100
        std::optional<int> inversedUp;   // "special"."inversedUp"
        std::optional<int> inversedDown; // "special"."inversedDown"
        int x = 0;
        int y = 0;
        int rotation = 0;  // "r"
        int z = 0;         // "z"
        int dealIndex = 0; // "i"
        // The counters ("l", "b", "s", ...), by key, in file order.
        std::vector<std::pair<std::string, int>> counters;
        std::vector<int> covers; // "o": the cards lying on this one
    };
    using Desk = std::vector<Card>;

    int bottomNum = 0;
    std::vector<int> bottomCardRewardCoins;
    std::vector<int> continuousRewardScores;
    std::vector<int> bottomCardCost;
    int cardSendInterval = 0;
    int cardFlyInterval = 0;
    std::vector<int> cancelCost;
    std::vector<int> boosterCost;
    std::vector<int> continuousRewardCoins;
    double passRate = 0;
    int sendCardPosY = 0;
    std::vector<int> bottomCardRewardScores;
    std::vector<int> wildCost;
    std::vector<int> boosterType;
    std::vector<int> starScores;
    std::vector<Desk> desks;

    int cardCount() const {
        int n = 0;
        for (const Desk& d : desks) {
            n += static_cast<int>(d.size());
        }
        return n;
    }
};

} // namespace assetc
