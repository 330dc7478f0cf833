/*
 * Tests how lives return with time and how their count stays in range. The state is two settings
 * keys, the count and the start of the current period, where a start of 0 means that no period
 * runs. Asking for the time left is also what credits the lives that are due.
 */
#include "economy/LivesStore.h"
#include "economy/ItemInventory.h"
#include "tests/economy/EconomyFixture.h"

namespace {

class LivesStoreTest : public EconomyFixture {};

TEST_F(LivesStoreTest, LivesComeBackOnePerPeriodWhenAskedFor) {
    struct Case {
        int lives;
        int startedAgo;
        int perk;
        int answer;
        int livesAfter;
        bool periodRuns;
    };
    const Case cases[] = {
        {4, 1799, 0, 1, 4, true},    {4, 1800, 0, -1, 4, true}, // not credited until strictly past
        {4, 1801, 0, -1, 5, false},  {2, 5000, 0, -1, 4, true},
        {1, 36000, 0, -1, 5, false}, {4, 899, 100, 1, 4, true}, // the perk at 100 halves the period
        {4, -60, 0, -1, 4, true}, // clock set back: wait, credit nothing
    };
    for (const Case& c : cases) {
        store()->setIntegerForKey("livesNum", c.lives);
        store()->setIntegerForKey("booster_count31", c.perk);
        const int start = nowSeconds() - c.startedAgo;
        store()->setIntegerForKey("lose_lives_time", start);
        // This call has to come before the reads below, because it credits the lives. For 2 lives
        // and 5000 s, two periods of 1800 s have passed, which gives 4; 36000 s would give 20
        // more, but the count stops at 5 and the period ends.
        EXPECT_EQ(LivesStore::secondsToNextLife(), c.answer) << c.lives << " " << c.startedAgo;
        EXPECT_EQ(LivesStore::lives(), c.livesAfter) << c.lives << " " << c.startedAgo;
        EXPECT_EQ(store()->getIntegerForKey("lose_lives_time", 0) != 0, c.periodRuns);
    }
}

TEST_F(LivesStoreTest, LivesStayWithinZeroToFiveAndALossStartsThePeriod) {
    LivesStore::setLives(7);
    EXPECT_EQ(LivesStore::lives(), 5);
    LivesStore::setLives(4);
    EXPECT_EQ(store()->getIntegerForKey("lose_lives_time", 0), nowSeconds());
    engine::Clock::advance(100);
    LivesStore::setLives(3);
    // A further loss must keep the running period, or each loss would push the next life back.
    EXPECT_EQ(store()->getIntegerForKey("lose_lives_time", 0), nowSeconds() - 100);
    LivesStore::setLives(-1);
    EXPECT_EQ(LivesStore::lives(), 0);
    LivesStore::addUnlimitedSeconds(3600);
    LivesStore::addUnlimitedSeconds(3600);
    EXPECT_EQ(LivesStore::unlimitedSecondsLeft(), 7200);
    EXPECT_EQ(LivesStore::lives(), 5);

    // A wild stored count reads as the nearest real one.
    store()->setIntegerForKey("livesNum", 99);
    EXPECT_EQ(LivesStore::lives(), 5);
    store()->setIntegerForKey("livesNum", -3);
    EXPECT_EQ(LivesStore::lives(), 0);
}

} // namespace
