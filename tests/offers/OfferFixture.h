#pragma once

#include "cardgame/LevelData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random48.h"
#include "engine/settings/SettingsStore.h"
#include "offers/OfferEndTime.h"
#include "offers/treasureexpress/LayerTreasureExpress.h"
#include "offers/treasureexpress/NodeTreasureExpressTicketCounter.h"
#include "offers/wishwheel/NodeWishWheelTicketCounter.h"
#include "services/GameClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The offers over a fresh in-memory store, as at a fresh start: every kept end time and
// saved state is read again, the clock stands at a fixed local time in mid-year and moves only with
// `wait`, the 48-bit generator is seeded, and warnings are captured.
class OfferFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::openInMemory();
        OfferEndTime::forgetAll();
        LayerTreasureExpress::loadConfig();
        NodeWishWheelTicketCounter::count = 0;
        NodeTreasureExpressTicketCounter::count = 0;
        ASSERT_TRUE(engine::Clock::useFixed("2026-06-01 10:00:00"));
        engine::Random48::seed(7);
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            if (level >= engine::LogLevel::Warning) {
                logs_.push_back(text);
            }
        });
    }
    void TearDown() override {
        engine::AutoreleasePool::instance().drain();
        engine::Log::setSink(nullptr);
        engine::Clock::useSystem();
        engine::SettingsStore::close();
        OfferEndTime::forgetAll();
    }

    static engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }
    static void setLevel(int level) { LevelData::setLevel(level); }
    static void wait(double seconds) { engine::Clock::advance(seconds); }
    // A new process on the same store: kept values are read again.
    static void restart() {
        OfferEndTime::forgetAll();
        LayerTreasureExpress::loadConfig();
    }

    std::vector<std::string> logs_;
};
