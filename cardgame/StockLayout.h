#pragma once

#include "engine/base/Geometry.h"

// Where the stock and the open pile lie, in play-layer coordinates: the open pile at
// (74, -247), stock card i at (-64 - 10 min(i, 14), -247), so from the fifteenth card on
// the row piles up at x -204.
class StockLayout {
public:
    static constexpr float kRowY = -247;
    static constexpr int kLastSpreadIndex = 14;

    static engine::Vec2 openPilePosition() { return {74, kRowY}; }
    // A negative index counts as 0.
    static engine::Vec2 stockPosition(int index);
};
