/*
 * Maps a stock index to its position; index 3 gives x -94.
 */
#include "cardgame/StockLayout.h"

#include <algorithm>

engine::Vec2 StockLayout::stockPosition(int index) {
    const int spread = std::clamp(index, 0, kLastSpreadIndex);
    return {static_cast<float>(-64 - 10 * spread), kRowY};
}
