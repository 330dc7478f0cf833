/*
 * Checks which rank a draw gets for a given level, stock size and pile state. The fallback 3
 * equals none of the scripted ranks, so a result of 3 shows that the caller's choice passed
 * through: level 3 gives 9 on an empty pile, otherwise 3.
 */
#include "cardgame/ScriptedDraw.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedDrawTest, TheFirstLevelsOpenAsDesigned) {
    constexpr int kChosen = 3;
    struct Case {
        int level;
        int stock;
        bool pileEmpty;
        int rank;
    };
    const Case cases[] = {
        {1, 10, true, 5},       {1, 9, false, kChosen}, {2, 1, false, 7},
        {2, 1, true, 7},        {2, 2, false, 12},      {2, 5, true, 12},
        {2, 5, false, kChosen}, {3, 8, true, 9},        {3, 8, false, kChosen},
        {11, 4, true, 1},       {23, 4, true, 1},       {23, 4, false, kChosen},
        {501, 4, true, 6},      {4, 4, true, kChosen},  {101, 4, true, kChosen},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScriptedDraw::rankFor(c.level, c.stock, c.pileEmpty, kChosen), c.rank)
            << "level " << c.level << ", " << c.stock << " in the stock"
            << (c.pileEmpty ? ", empty pile" : "");
    }
}

} // namespace
