/*
 * Isolates economy tests from real settings and real time, so end times can be compared to the
 * second and stored keys inspected directly.
 */
#pragma once

#include "engine/events/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/settings/SettingsStore.h"
#include "services/GameClock.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// The item, coin and lives services over a fresh in-memory settings store and a fixed
// clock, with the posts of chosen notifications counted.
class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::openInMemory();
        ASSERT_TRUE(engine::Clock::useFixed("2026-06-01 12:00:00"));
        for (const char* name : {"gold_count_change", "show_coins_store", "refresh_level_chest",
                                 "refresh_star_chest"}) {
            // The lambda holds this, so TearDown has to remove the observers before the fixture
            // dies. Capturing the name as a pointer is enough, since it points to a string
            // literal.
            engine::NotificationCenter::getInstance()->addObserver(
                this, [this, name](engine::Ref*) { ++posts_[name]; }, name);
        }
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        engine::Clock::useSystem();
        engine::SettingsStore::close();
    }
    int posts(const std::string& name) const {
        // Uses find because operator[] would insert and is not const; a name that was never posted
        // reads 0.
        const auto it = posts_.find(name);
        return it != posts_.end() ? it->second : 0;
    }
    static engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }

    std::map<std::string, int> posts_;
};
