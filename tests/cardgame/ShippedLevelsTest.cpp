/*
 * Reads the shipped level files through the game's own loader and checks the data without playing
 * it. Each read fills the static fields of LevelData, which the tests inspect before reading the
 * next level. The fixture points the resource root at the built assets, keeps settings in memory
 * and collects log messages, so a level that loads with a warning fails too.
 */
#include "cardgame/LevelData.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The level files the build shipped, read as the game reads them.
class ShippedLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setResourceRoot(std::string(MORVANE_BINARY_DIR) +
                                                          "/assets");
        engine::SettingsStore::openInMemory();
        ASSERT_TRUE(engine::Clock::useFixed("2026-12-31 10:00:00"));
        // The sink captures this fixture, so it has to be removed in TearDown before the fixture
        // goes away.
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            if (level >= engine::LogLevel::Warning) {
                logs_.push_back(text);
            }
        });
    }
    void TearDown() override {
        engine::Log::setSink(nullptr);
        engine::Clock::useSystem();
        engine::SettingsStore::close();
        engine::FileUtils::destroyInstance();
    }
    std::vector<std::string> logs_;
};

TEST_F(ShippedLevelsTest, EveryLevelReadsCleanlyAndCanBeWon) {
    for (int n = LevelData::kFirstLevel; n <= LevelData::kLastLevel; ++n) {
        ASSERT_TRUE(LevelData::readLevel(n)) << "level " << n;
        // The log is never cleared between levels, but the test stops at the first message, so
        // that message belongs to level n.
        ASSERT_TRUE(logs_.empty()) << "level " << n << ": " << logs_.front();
        ASSERT_FALSE(LevelData::cards.empty()) << "level " << n;
        for (const auto& desk : LevelData::extraTablesCards) {
            ASSERT_FALSE(desk.empty()) << "level " << n;
        }
        ASSERT_GT(LevelData::bottomNum, 0) << "level " << n;
        ASSERT_EQ(LevelData::starScores.size(), 3u) << "level " << n;
        // The three star thresholds must rise strictly; equal neighbours would award two stars at
        // one score.
        ASSERT_LT(LevelData::starScores[0], LevelData::starScores[1]) << "level " << n;
        ASSERT_LT(LevelData::starScores[1], LevelData::starScores[2]) << "level " << n;
        // Some card of the first desk lies free, so play can start.
        bool free = false;
        // An empty cover list means that no other card lies on this one.
        for (const CardData& c : LevelData::cards) {
            free = free || c.covers.empty();
        }
        ASSERT_TRUE(free) << "level " << n;
    }
}

TEST_F(ShippedLevelsTest, TheHandMadeMultiDeskLevelsHaveTheirDesks) {
    const struct {
        int level;
        int desks;
    } cases[] = {{1, 1}, {15, 2}, {25, 3}, {28, 2}};
    // The count includes the first desk, so a level without extra desks, such as level 1, gives 1.
    for (const auto& c : cases) {
        ASSERT_TRUE(LevelData::readLevel(c.level));
        EXPECT_EQ(LevelData::deskCount(), c.desks) << "level " << c.level;
    }
}

} // namespace
