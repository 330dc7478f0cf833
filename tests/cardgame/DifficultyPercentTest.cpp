/*
 * Checks the difficulty percentage against fixed values by level and number of tries, and the log
 * line for a level below 1.
 */
#include "cardgame/DifficultyPercent.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DifficultyPercentTest, TableByLevelAndTries) {
    struct Case {
        int level;
        int playTimes;
        float percent;
    };
    // Rows sit on both sides of the level steps, where a wrong bound would show. Level 25 on try 1
    // fits 40 - 10 * 5/80 + 5 = 44.375; many tries stop at 60, as at level 99 with 10.
    const Case cases[] = {
        {1, 1, 100},
        {3, 9, 100},
        {4, 1, 50},
        {5, 3, 50},
        {10, 1, 50},
        {11, 1, 48.9f},
        {19, 7, 48.1f},
        {20, 0, 40},
        {25, 1, 44.375f},
        {99, 10, 60},
        {100, 0, 30},
        {150, 10, 60},
        {150, 1, 31.5f},
        {200, 0, 25},
        {499, 1, 23.016666f},
        {500, 0, 20},
        {999, 2, 19.01f},
        {1000, 0, 15},
        {2999, 1, 12.0025f},
        // From level 3000 the row measures from level 1000, not 3000: 10 - 20000/8700.
        {3000, 0, 7.7011495f},
        {4600, 2, 8.862069f},
        {3000, 40, 60},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(DifficultyPercent::compute(c.level, c.playTimes), c.percent)
            << "level " << c.level << ", try " << c.playTimes;
    }
}

TEST(DifficultyPercentTest, ALevelBelowOneCountsAsTheFirst) {
    std::vector<std::string> logs;
    engine::Log::setSink(
        [&logs](engine::LogLevel, const std::string& text) { logs.push_back(text); });
    EXPECT_FLOAT_EQ(DifficultyPercent::compute(0, 1), 100);
    // The sink holds a reference to the local logs, so it must be removed before the test returns.
    engine::Log::setSink(nullptr);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("level 0"), std::string::npos) << logs[0];
}

} // namespace
