/*
 * Sets the jackpot board's stored counters and times and checks what its static calls make of
 * them. Tickets fill up to five and are then exchanged for a free drop, and the drops, the time
 * since the last show and the running event together decide whether the board is due.
 */
#include "services/Settings.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {

using JackpotBoardTest = MiniGameFixture;

TEST_F(JackpotBoardTest, TicketsAreCappedAtFive) {
    setIntSetting("jackpot_ticket", 7);
    EXPECT_EQ(LayerJackpotBoard::tickets(), 5);
    // Starts from the capped 5 and not the stored 7, which would have left 2.
    LayerJackpotBoard::addTickets(-LayerJackpotBoard::tickets());
    EXPECT_EQ(getIntSetting("jackpot_ticket", -1), 0);
    // A sixth ticket before the conversion is lost.
    setIntSetting("jackpot_ticket", 5);
    LayerJackpotBoard::addTickets(1);
    EXPECT_EQ(LayerJackpotBoard::tickets(), 5);
    EXPECT_TRUE(LayerJackpotBoard::convertFullTickets());
    EXPECT_EQ(LayerJackpotBoard::freeDrops(), 1);
    EXPECT_EQ(LayerJackpotBoard::tickets(), 0);
    EXPECT_FALSE(LayerJackpotBoard::convertFullTickets());
    EXPECT_EQ(LayerJackpotBoard::freeDrops(), 1);
    // Free drops have no floor.
    LayerJackpotBoard::addFreeDrops(-3);
    EXPECT_EQ(LayerJackpotBoard::freeDrops(), -2);
}

TEST_F(JackpotBoardTest, RunAndAutoShowRule) {
    EXPECT_EQ(LayerJackpotBoard::secondsLeft(), -1);
    LayerJackpotBoard::setEndTime(int64_t{nowSeconds()} + 172800);
    EXPECT_EQ(LayerJackpotBoard::secondsLeft(), 172800);
    struct Case {
        int drops, shownAgo; // shownAgo -1: never
        // Due needs two drops and more than 780 s since the last show; 780 itself is too early.
        bool expected;
    } cases[] = {{1, -1, false}, {2, -1, true}, {2, 780, false}, {2, 781, true}};
    for (const Case& c : cases) {
        setIntSetting("dropFreeCount", c.drops);
        setIntSetting("last_jack_showtime", c.shownAgo < 0 ? 0 : nowSeconds() - c.shownAgo);
        EXPECT_EQ(LayerJackpotBoard::autoShowDue(), c.expected) << c.drops << " " << c.shownAgo;
        EXPECT_FALSE(LayerJackpotBoard::canAutoShow());
    }
    LayerJackpotBoard::markAutoShown();
    EXPECT_EQ(getIntSetting("last_jack_showtime", 0), nowSeconds());
    // Two drops remain and the last show is long past, so only the end of the run can refuse here.
    later(172800);
    EXPECT_FALSE(LayerJackpotBoard::autoShowDue());
    EXPECT_EQ(LayerJackpotBoard::createScene(), nullptr);
}

} // namespace
