/*
 * Drives the shell tower's stored state through the fixture's key-value store and clock, then
 * reads it back through the static calls of LayerShellTower. The first test covers the ticket
 * range and the reset, the second the rule for showing the event unasked and the panel that
 * reports tickets.
 */
#include "events/shelltower/LayerShellWinTickets.h"
#include "tests/events/BoardEventFixture.h"

namespace {

using LayerShellTowerTest = BoardEventFixture;

TEST_F(LayerShellTowerTest, TicketsReadWithinTenAndResetClearsTheRound) {
    EXPECT_EQ(LayerShellTower::tickets(), 10); // a fresh install
    store()->setIntegerForKey("shell_ticket", 37);
    EXPECT_EQ(LayerShellTower::tickets(), 10);
    // The sum starts from the count as read, not as stored: 37 reads as 10, and 10 - 3 leaves 7.
    LayerShellTower::addTickets(-3); // from the capped count
    EXPECT_EQ(LayerShellTower::tickets(), 7);
    LayerShellTower::addTickets(-30);
    EXPECT_EQ(LayerShellTower::tickets(), 0);
    store()->setIntegerForKey("shell_ticket", -8);
    EXPECT_EQ(LayerShellTower::tickets(), 0);

    store()->setIntegerForKey("shell_floor", 6);
    LayerShellTower::reset();
    EXPECT_EQ(LayerShellTower::tickets(), 0);
    EXPECT_EQ(LayerShellTower::floor(), -1);
    EXPECT_EQ(LayerShellTower::ghostFloor(), -1);
    EXPECT_EQ(LayerShellTower::treatIndex(), 0);
}

TEST_F(LayerShellTowerTest, AutoShowRuleAndPanel) {
    startRun("shell_endTime", 259200);
    LayerShellTower::reset();
    EXPECT_TRUE(LayerShellTower::autoShowDue()); // the first 15 s of the run
    // At exactly 15 s the opening window is over, and with no tickets nothing else makes the show
    // due.
    advance(15);
    EXPECT_FALSE(LayerShellTower::autoShowDue());
    LayerShellTower::addTickets(10);
    EXPECT_TRUE(LayerShellTower::autoShowDue());
    LayerShellTower::markAutoShown();
    advance(900);
    EXPECT_FALSE(LayerShellTower::autoShowDue());
    // The wait after a show must exceed 900 s: at 900 it is still closed, at 901 it is open.
    advance(1);
    EXPECT_TRUE(LayerShellTower::autoShowDue());
    EXPECT_FALSE(LayerShellTower::canAutoShow());
    EXPECT_EQ(LayerShellTower::create(), nullptr);

    LayerShellTower::addTickets(-6);
    LayerShellWinTickets* panel = LayerShellWinTickets::create(); // pays nothing itself
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LayerShellTower::tickets(), 4);
    EXPECT_EQ(panel->after().onBar, 4);
    EXPECT_FLOAT_EQ(panel->after().percent, 40.0f);
    EXPECT_EQ(panel->ticketsPaid(), 0);
}

} // namespace
