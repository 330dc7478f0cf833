/*
 * Gives the board event tests a known starting state and takes it down again afterwards. The
 * events keep state in static members backed by the settings store, so dropCaches() runs on both
 * sides of a test and no cached value outlives the store it was read from. Tests write keys
 * through store() or startRun(), move time with advance(), and then compare what was posted and
 * logged.
 */
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/RandomDevice.h"
#include "engine/settings/SettingsStore.h"
#include "events/carrace/LayerCarRace.h"
#include "events/dreamdash/LayerDreamDash.h"
#include "events/jigsaw/LayerJigsaw.h"
#include "events/journey/LayerAsiaJourney.h"
#include "events/monopoly/LayerMonopoly.h"
#include "events/shelltower/LayerShellTower.h"
#include "services/GameClock.h"
#include "ui/ItemStarBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The board events over a fresh in-memory store on a fixed clock, with every cached end
// time and record dropped, the random device seeded, the notifications the events post and
// the warnings logged recorded.
class BoardEventFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::openInMemory();
        // A failed ASSERT leaves SetUp at once; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(engine::Clock::useFixed("2026-06-01 12:00:00"));
        engine::RandomDevice::useSeed(5);
        dropCaches();
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            if (level >= engine::LogLevel::Warning) {
                logs.push_back(text);
            }
        });
        for (const char* name : {"add_dice_num", "aisa_dice_changed", "aisa_task_changed",
                                 "show_3d_dice", "show_2d_dice"}) {
            engine::NotificationCenter::getInstance()->addObserver(
                this, [this, name](engine::Ref*) { posted.emplace_back(name); }, name);
        }
    }
    void TearDown() override {
        // Drained first, so that pooled objects are released while the observers, the log sink and
        // the store are still in place.
        engine::AutoreleasePool::instance().drain();
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        engine::Log::setSink(nullptr);
        dropCaches();
        ItemStarBar::starsCount = 0;
        engine::RandomDevice::useSystem();
        engine::Clock::useSystem();
        engine::SettingsStore::close();
    }

    static void dropCaches() {
        // An end time of -1 means not read yet, which differs from 0, read but no run. An emptied
        // configs vector likewise makes the next read load the record from the store, so tests
        // also call this midway to prove that a change was saved.
        LayerMonopoly::endTime = -1;
        LayerDreamDash::endTime = -1;
        LayerShellTower::endTime = -1;
        LayerJigsaw::endTime = -1;
        LayerJigsaw::configs.clear();
        LayerCarRace::endTime = -1;
        LayerCarRace::configs.clear();
        LayerAsiaJourney::endTime = -1;
        LayerAsiaJourney::configs.clear();
    }

    static engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }
    // A run of the scheduler's kind: the end key as a double, `left` seconds from now.
    static void startRun(const char* key, int left) {
        // Writes the key alone. An end time that an event has already cached stays in force until
        // dropCaches() or a write to its endTime.
        store()->setDoubleForKey(key, static_cast<double>(nowSeconds()) + left);
    }
    static void advance(double seconds) { engine::Clock::advance(seconds); }

    std::vector<std::string> posted;
    std::vector<std::string> logs;
};
