/*
 * Checks stock positions: cards step left by 10 from x -64 until index 14 reaches -204, where
 * later ones stay, and negative indexes count as 0.
 */
#include "cardgame/StockLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(StockLayoutTest, TwentyCardsPileUpFromTheFifteenth) {
    for (int i = 0; i < 20; ++i) {
        const float x = i < 14 ? -64.0f - 10.0f * static_cast<float>(i) : -204.0f;
        EXPECT_EQ(StockLayout::stockPosition(i), engine::Vec2(x, -247)) << "card " << i;
    }
    EXPECT_EQ(StockLayout::stockPosition(-3), engine::Vec2(-64, -247));
    EXPECT_EQ(StockLayout::openPilePosition(), engine::Vec2(74, -247));
}

} // namespace
