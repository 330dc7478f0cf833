/*
 * Tests the shared rules for end times: how many seconds are left, whether a popup was shown long
 * enough ago, and how end times are read from and written to the store. The first two tests use
 * plain numbers and need no setup; the others run on an in-memory store with a fixed clock. The
 * caller owns the cached end, so it must take over what write returns.
 */
#include "services/EndTime.h"

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/settings/SettingsStore.h"
#include "services/GameClock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(EndTimeRule, SecondsLeftOnlyInsideTheWindow) {
    // Time is left when end - now lies from 1 to the window; anything else gives -1. The
    // difference needs 64 bits: INT_MIN - INT_MAX wrapped to 32 bits would be 1 and pass as one
    // second left.
    struct Case {
        int64_t end, now;
        int window, left;
    } cases[] = {
        {1000, 1000, 600, -1},     // the end itself
        {1000, 1001, 600, -1},     // passed
        {1000, 400, 600, 600},     // the whole window
        {1000, 399, 600, -1},      // further ahead than the window: a clock set back
        {1001, 1000, 86400, 1},    //
        {0, 853000000, 86400, -1}, // never started
        {1000 + 172800, 1000, 172800, 172800},
        {1000 + 172801, 1000, 172800, -1},
        {INT_MAX, INT_MIN, 86400, -1}, // the difference does not fit an int
        {INT_MIN, INT_MAX, 86400, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EndTime::secondsLeft(c.end, c.now, c.window), c.left)
            << c.end << " at " << c.now << " window " << c.window;
    }
}

TEST(EndTimeRule, ShowGap) {
    // The gap must be exceeded: 4280 + 720 is exactly 5000 and still too soon, 4279 is long enough
    // ago. A time in the future counts as recent.
    struct Case {
        int shownAt;
        int64_t now;
        int gap;
        bool passed;
    } cases[] = {
        {0, 5000, 720, true},     // never shown
        {4280, 5000, 720, false}, // exactly the gap ago
        {4279, 5000, 720, true},
        {6000, 5000, 720, false},      // shown "later": the clock was set back
        {INT_MIN, INT_MAX, 720, true}, // no wrap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EndTime::shownLongAgo(c.shownAt, c.now, c.gap), c.passed) << c.shownAt;
    }
}

class EndTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::openInMemory();
        ASSERT_TRUE(engine::Clock::useFixed("2026-06-01 12:00:00"));
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            if (level >= engine::LogLevel::Warning) {
                logs.push_back(text);
            }
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        engine::Log::setSink(nullptr);
        engine::Clock::useSystem();
        engine::SettingsStore::close();
    }
    static engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }

    std::vector<std::string> logs;
};

TEST_F(EndTimeTest, StoredEndsReadAsWholeSecondsWhateverWasStored) {
    struct Case {
        const char* key;
        int expected;
        bool logged;
    } cases[] = {
        {"e1", 853200123, false}, {"e2", 853200000, false}, // a double, an integer
        {"e3", INT_MAX, true},    {"e4", INT_MIN, true},    // beyond the clock's range
        {"e6", 0, true},                                // infinite (the store itself refuses NaN)
        {"e7", 0, false},         {"absent", 0, false}, // text, nothing
    };
    store()->setDoubleForKey("e1", 853200123.75);
    store()->setIntegerForKey("e2", 853200000);
    store()->setDoubleForKey("e3", 1e300);
    store()->setDoubleForKey("e4", -1e300);
    store()->setDoubleForKey("e6", std::numeric_limits<double>::infinity());
    store()->setStringForKey("e7", "soon");
    for (const Case& c : cases) {
        // Comparing the log size around each read ties a warning to its own row.
        const std::size_t before = logs.size();
        EXPECT_EQ(EndTime::read(c.key), c.expected) << c.key;
        EXPECT_EQ(logs.size() - before, c.logged ? 1u : 0u) << c.key;
    }
    // Called directly because a NaN cannot be put in the store.
    EXPECT_EQ(EndTime::wholeSecond(std::nan("")), 0);
    // The fraction is cut towards zero; rounding down would give -13.
    EXPECT_EQ(EndTime::wholeSecond(-12.9), -12);
}

TEST_F(EndTimeTest, WritesClampAndTheCacheIsReadOnce) {
    EXPECT_EQ(EndTime::write("k", int64_t{INT_MAX} + 172800), INT_MAX);
    EXPECT_EQ(store()->getDoubleForKey("k"), static_cast<double>(INT_MAX));

    // Here -1 means not read yet. The first call fills it from the store, and later calls compute
    // from it.
    int cache = -1;
    store()->setDoubleForKey("run", nowSeconds() + 50.0);
    EXPECT_EQ(EndTime::secondsLeft(cache, "run", 100), 50);
    EXPECT_EQ(cache, nowSeconds() + 50);
    // A write behind the cache's back is not seen: the end was read once.
    store()->setDoubleForKey("run", nowSeconds() + 80.0);
    EXPECT_EQ(EndTime::secondsLeft(cache, "run", 100), 50);
    engine::Clock::advance(20);
    EXPECT_EQ(EndTime::secondsLeft(cache, "run", 100), 30);
    // The returned value replaces the cached end; without the assignment the old end would still
    // give 30.
    cache = EndTime::write("run", nowSeconds() + 90LL);
    EXPECT_EQ(EndTime::secondsLeft(cache, "run", 100), 90);
}

} // namespace
