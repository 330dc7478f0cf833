/*
 * Isolates tests that share static state: end times and level counts outlive a test, so they are
 * cleared on the way in and again on the way out. A derived fixture calls this SetUp before its
 * own work and this TearDown after it, which keeps store, clock and log sink present throughout.
 * Time stands still until a test calls later().
 */
#pragma once

#include "cardgame/LevelData.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/settings/SettingsStore.h"
#include "minigames/jackpot/LayerJackpotBoard.h"
#include "minigames/merge/LayerMergeEvent.h"
#include "minigames/merge/NodeMergeTicketCounter.h"
#include "minigames/pairs/LayerMagicPairEvent.h"
#include "minigames/pairs/NodeMagicPairTicketCounter.h"
#include "minigames/runner/LayerMonkeyRunEvent.h"
#include "minigames/runner/NodeMonkeyRunTicketCounter.h"
#include "services/GameClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The mini-game state on a fresh in-memory store and a fixed clock, every end-time cache
// and level count forgotten, warnings captured.
class MiniGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::openInMemory();
        ASSERT_TRUE(engine::Clock::useFixed("2026-06-01 12:00:00"));
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            if (level >= engine::LogLevel::Warning) {
                logs_.push_back(text);
            }
        });
        forgetCaches();
    }
    void TearDown() override {
        forgetCaches();
        // The sink captures this fixture, so it is removed before the object and its logs_ are
        // destroyed.
        engine::Log::setSink(nullptr);
        engine::Clock::useSystem();
        engine::SettingsStore::close();
    }

    // With -1 cached, the next secondsLeft() goes to the store, which tests that write an end time
    // there directly rely on.
    static void forgetCaches() {
        LayerMonkeyRunEvent::endTime = -1;
        LayerMonkeyRunEvent::isRestart = false;
        LayerMagicPairEvent::endTime = -1;
        LayerJackpotBoard::endTime = -1;
        LayerMergeEvent::endTime = -1;
        NodeMonkeyRunTicketCounter::count = 0;
        NodeMagicPairTicketCounter::count = 0;
        NodeMergeTicketCounter::count = 0;
    }
    static engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }
    static void later(double seconds) { engine::Clock::advance(seconds); }

    std::vector<std::string> logs_;
};
