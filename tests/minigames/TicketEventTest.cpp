/*
 * Checks the rules of the two ticket events, runner and pairs, through their static methods and
 * the settings they store. Both keep a level from 1 to 8, a ticket balance, a finished flag and an
 * end time, and the same template checks when either may show itself. They differ on reset: the
 * runner starts a new run with fresh tickets and end time, while pairs goes back to level 1 and
 * keeps the rest. The chest contents are tested separately, as they need no stored state.
 */
#include "engine/platform/Random48.h"
#include "minigames/MiniGameChestReward.h"
#include "minigames/runner/LayerMonkeyRunRestart.h"
#include "services/Settings.h"
#include "tests/minigames/MiniGameFixture.h"

#include <climits>

namespace {

using RunnerEventTest = MiniGameFixture;
using PairsEventTest = MiniGameFixture;

TEST_F(RunnerEventTest, ResetStartsARunAndItsCache) {
    setIntSetting("monkey_level", 6);
    setIntSetting("monkey_run_ticket", 3);
    setIntSetting("monkey_restart_times", 2);
    LayerMonkeyRunEvent::setLevelFinished(true);
    // This read caches "over" before reset() runs. If reset() wrote the store alone, the 172800
    // expected below would still come out as -1.
    EXPECT_EQ(LayerMonkeyRunEvent::secondsLeft(), -1); // never ran: cached as over

    LayerMonkeyRunEvent::reset();
    EXPECT_EQ(LayerMonkeyRunEvent::level(), 1);
    EXPECT_EQ(LayerMonkeyRunEvent::tickets(), 30);
    EXPECT_EQ(getIntSetting("monkey_restart_times", -1), 0);
    EXPECT_FALSE(LayerMonkeyRunEvent::isLevelFinished());
    // A run lasts 172800 s, which is 48 hours. The stored value is the absolute end, so the time
    // left falls as the clock moves on.
    EXPECT_EQ(store()->getDoubleForKey("monkey_run_endtime"), nowSeconds() + 172800.0);
    EXPECT_EQ(LayerMonkeyRunEvent::secondsLeft(), 172800);
    later(100);
    EXPECT_EQ(LayerMonkeyRunEvent::secondsLeft(), 172700);
}

TEST_F(RunnerEventTest, EndTimeIsReadOnceAndKeptByItsWriters) {
    store()->setDoubleForKey("monkey_run_endtime", nowSeconds() + 500.0);
    // The first read after the fixture cleared the cache takes the value from the store.
    EXPECT_EQ(LayerMonkeyRunEvent::secondsLeft(), 500);
    // A write behind the class's back is not seen; its own writer updates the cache.
    store()->setDoubleForKey("monkey_run_endtime", nowSeconds() + 900.0);
    EXPECT_EQ(LayerMonkeyRunEvent::secondsLeft(), 500);
    LayerMonkeyRunEvent::setEndTime(int64_t{nowSeconds()} + 900);
    EXPECT_EQ(LayerMonkeyRunEvent::secondsLeft(), 900);
    // Too far ahead (the device clock was turned back) reads as not running.
    LayerMonkeyRunEvent::setEndTime(int64_t{nowSeconds()} + 172801);
    // 172801 is one second more than a whole run, the smallest end time that is refused.
    EXPECT_EQ(LayerMonkeyRunEvent::secondsLeft(), -1);
}

TEST_F(RunnerEventTest, TicketsPricesAndReach) {
    LayerMonkeyRunEvent::reset();
    EXPECT_TRUE(LayerMonkeyRunEvent::hasEnoughTickets());
    // Level 1 costs 30 and reset() granted 30, so this brings the balance to exactly 0.
    LayerMonkeyRunEvent::addTickets(-LayerMonkeyRunEvent::ticketsForLevel());
    EXPECT_EQ(LayerMonkeyRunEvent::tickets(), 0);
    EXPECT_FALSE(LayerMonkeyRunEvent::hasEnoughTickets());

    // No floor on the write, but a negative balance reads as 0.
    LayerMonkeyRunEvent::addTickets(-5);
    EXPECT_EQ(getIntSetting("monkey_run_ticket", 0), -5);
    EXPECT_EQ(LayerMonkeyRunEvent::tickets(), 0);

    setIntSetting("monkey_level", 7);
    setIntSetting("monkey_run_ticket", 100);
    float x = 0, y = 0, z = 0;
    // The three arguments are filled in with levels paid, tickets left and the next price. From
    // level 7, 100 tickets pay 38 + 38 = 76 and leave 24; after level 8 the path begins again at
    // level 1, whose price is 30.
    LayerMonkeyRunEvent::levelsPlayable(x, y, z);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(y, 24.0f);
    EXPECT_EQ(z, 30.0f);

    // A huge purchase does not wrap the balance.
    LayerMonkeyRunEvent::addTickets(INT_MAX);
    EXPECT_EQ(LayerMonkeyRunEvent::tickets(), INT_MAX);
}

TEST_F(RunnerEventTest, WildStoredLevelIsLoggedAndReadAsTheNearest) {
    setIntSetting("monkey_level", 0);
    EXPECT_EQ(LayerMonkeyRunEvent::level(), 1);
    setIntSetting("monkey_level", 40);
    // 40 is read as level 8, whose price is 38. With the 0 above, that makes two out-of-range
    // reads and so two warnings.
    EXPECT_EQ(LayerMonkeyRunEvent::ticketsForLevel(), 38);
    EXPECT_EQ(logs_.size(), 2u);
}

// The auto-show rule, shared in shape by both ticket events: fresh run or enough tickets,
// and a gap since the last showing.
struct AutoShowCase {
    // Seconds since the run began; 172800 puts the end exactly at the current time, which counts
    // as over.
    int secondsIntoRun;
    int tickets;
    int shownAgo; // -1: never shown
    bool expected;
};

// Works for any event class with static setEndTime(), autoShowDue() and canAutoShow(). The caller
// must pass the setting keys that belong to that class, or the values land where the event does
// not look.
template <class Event>
void checkAutoShow(const char* ticketKey, const char* showKey, const AutoShowCase& c) {
    Event::setEndTime(int64_t{nowSeconds()} + 172800 - c.secondsIntoRun);
    setIntSetting(ticketKey, c.tickets);
    // A stored 0 means never shown: measured from the epoch, the gap is then far longer than any
    // required one.
    setIntSetting(showKey, c.shownAgo < 0 ? 0 : nowSeconds() - c.shownAgo);
    EXPECT_EQ(Event::autoShowDue(), c.expected)
        << c.secondsIntoRun << " s in, " << c.tickets << " tickets, shown " << c.shownAgo;
    // Nothing to open yet: the public check never asks for it.
    EXPECT_FALSE(Event::canAutoShow());
}

TEST_F(RunnerEventTest, AutoShowRule) {
    // No level is stored, so the price is 30. A run is fresh up to 14 s and no longer at 15 s;
    // after that 30 tickets are enough and 29 are not. The gap must exceed 480 s: 480 fails, 481
    // passes.
    const AutoShowCase cases[] = {
        {10, 0, -1, true},     {15, 0, -1, false},       {14, 0, -1, true},
        {10, 0, 480, false},   {10, 0, 481, true},       {5000, 30, -1, true},
        {5000, 29, -1, false}, {172800, 100, -1, false}, // over
    };
    for (const AutoShowCase& c : cases) {
        checkAutoShow<LayerMonkeyRunEvent>("monkey_run_ticket", "monkey_run_showtime", c);
    }
    LayerMonkeyRunEvent::markAutoShown();
    EXPECT_EQ(getIntSetting("monkey_run_showtime", 0), nowSeconds());
    EXPECT_EQ(LayerMonkeyRunEvent::create(), nullptr);
}

TEST_F(PairsEventTest, AutoShowRule) {
    // Same shape as the runner's table, but the required gap is longer: 900 s fails and 901 s
    // passes. The fourth row meets both conditions late in the run, by tickets and by gap.
    const AutoShowCase cases[] = {
        {10, 0, -1, true},     {10, 0, 900, false},   {10, 0, 901, true},
        {5000, 30, 901, true}, {5000, 29, -1, false}, {172800, 100, -1, false},
    };
    for (const AutoShowCase& c : cases) {
        checkAutoShow<LayerMagicPairEvent>("magicpair_run_ticket", "magicpair_run_showtime", c);
    }
    EXPECT_EQ(LayerMagicPairEvent::create(), nullptr);
}

// The end time, balance and show time are set to values reset() could not produce by default, so
// finding them unchanged proves they were left alone.
TEST_F(PairsEventTest, ResetKeepsTicketsEndAndShowTime) {
    LayerMagicPairEvent::setEndTime(int64_t{nowSeconds()} + 1000);
    setIntSetting("magicpair_level", 8);
    setIntSetting("magicpair_run_ticket", 77);
    LayerMagicPairEvent::markAutoShown();
    LayerMagicPairEvent::setLevelFinished(true);

    LayerMagicPairEvent::reset();
    EXPECT_EQ(LayerMagicPairEvent::level(), 1);
    EXPECT_FALSE(LayerMagicPairEvent::isLevelFinished());
    EXPECT_EQ(LayerMagicPairEvent::tickets(), 77);
    EXPECT_EQ(LayerMagicPairEvent::secondsLeft(), 1000);
    EXPECT_EQ(store()->getDoubleForKey("magicpair_run_endtime"), nowSeconds() + 1000.0);
    EXPECT_EQ(getIntSetting("magicpair_run_showtime", 0), nowSeconds());
    // A balance never written starts at 30.
    store()->deleteValueForKey("magicpair_run_ticket");
    EXPECT_EQ(LayerMagicPairEvent::tickets(), 30);
}

} // namespace

namespace {

TEST_F(RunnerEventTest, WonLevelsAdvanceAndTheEighthWaitsForTheRestart) {
    LayerMonkeyRunEvent::reset();
    setIntSetting("monkey_level", 7);
    LayerMonkeyRunEvent::setLevelFinished(true);
    // Returns the level just won, not the new one, and clears the finished flag while moving on.
    EXPECT_EQ(LayerMonkeyRunEvent::advanceWonLevel(), 7);
    EXPECT_EQ(LayerMonkeyRunEvent::level(), 8);
    EXPECT_FALSE(LayerMonkeyRunEvent::isLevelFinished());
    LayerMonkeyRunEvent::setLevelFinished(true);
    // Level 8 is the last: the call still reports 8 but the level stays there, so calling it again
    // cannot run past the end.
    EXPECT_EQ(LayerMonkeyRunEvent::advanceWonLevel(), 8);
    EXPECT_EQ(LayerMonkeyRunEvent::level(), 8);

    // The restart returns to level 1 and counts itself; a full reset() sets that count back to 0.
    LayerMonkeyRunRestart::restartEvent();
    EXPECT_EQ(LayerMonkeyRunEvent::level(), 1);
    EXPECT_EQ(LayerMonkeyRunRestart::times(), 1);
    LayerMonkeyRunEvent::reset();
    EXPECT_EQ(LayerMonkeyRunRestart::times(), 0);
}

TEST_F(PairsEventTest, WonLevelsAdvanceAndTheEighthWaitsForTheRestart) {
    setIntSetting("magicpair_level", 3);
    // No finished flag is set here: the advance does not depend on it, so callers decide whether a
    // level was won.
    EXPECT_EQ(LayerMagicPairEvent::advanceWonLevel(), 3);
    EXPECT_EQ(LayerMagicPairEvent::level(), 4);
    setIntSetting("magicpair_level", 8);
    EXPECT_EQ(LayerMagicPairEvent::advanceWonLevel(), 8);
    EXPECT_EQ(LayerMagicPairEvent::level(), 8);
}

TEST(MiniGameChestReward, ChestsOfTheEvenLevels) {
    // A fixed seed makes the draws repeatable; the twenty rounds give the random entry of each
    // chest several chances to leave its range.
    engine::Random48::seed(11);
    for (int round = 0; round < 20; ++round) {
        const auto two = MiniGameChestReward::contents(2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_EQ(two[0], std::make_pair(static_cast<GameItem>(11), 3000));
        EXPECT_TRUE(two[1].first == static_cast<GameItem>(0) ||
                    two[1].first == static_cast<GameItem>(1));
        // Level 8 has two fixed entries followed by one drawn from items 2 to 5, so the order of
        // the list matters to these checks.
        const auto eight = MiniGameChestReward::contents(8);
        ASSERT_EQ(eight.size(), 3u);
        EXPECT_EQ(eight[0].second, 10000);
        EXPECT_EQ(eight[1], std::make_pair(static_cast<GameItem>(4), 1));
        EXPECT_GE(static_cast<int>(eight[2].first), 2);
        EXPECT_LE(static_cast<int>(eight[2].first), 5);
    }
    EXPECT_EQ(MiniGameChestReward::contents(4)[1], std::make_pair(static_cast<GameItem>(5), 2));
    EXPECT_EQ(MiniGameChestReward::contents(6)[1], std::make_pair(static_cast<GameItem>(1), 1));
    // Odd levels have no chest, and 10 lies beyond the last level; both give an empty list, so
    // index the result only after checking its size.
    EXPECT_TRUE(MiniGameChestReward::contents(3).empty());
    EXPECT_TRUE(MiniGameChestReward::contents(10).empty());
}

} // namespace
