/*
 * Tests LayerMonopoly's balances, its end time, the rule for opening by itself and the win panel.
 * The balances live under their own settings keys, so cases write them straight to the store,
 * while the end time is cached in a static that the tests set or drop. Paying tickets and turning
 * them into dice are separate steps: the win panel shows the dice to come but leaves the dice
 * balance alone.
 */
#include "events/monopoly/LayerMonopolyWinTickets.h"
#include "tests/events/BoardEventFixture.h"

namespace {

using LayerMonopolyTest = BoardEventFixture;

TEST_F(LayerMonopolyTest, BalancesAndTheirFloors) {
    EXPECT_EQ(LayerMonopoly::dice(), 3); // a fresh install
    LayerMonopoly::addDice(-5);
    EXPECT_EQ(LayerMonopoly::dice(), 0);
    // The two additions make 4000000000, more than an int holds, so the balance stops at INT_MAX
    // instead of wrapping round to a negative number.
    LayerMonopoly::addDice(2000000000);
    LayerMonopoly::addDice(2000000000);
    EXPECT_EQ(LayerMonopoly::dice(), INT_MAX);
    LayerMonopoly::addBoardCash(-10);
    LayerMonopoly::addBonusCoins(-10);
    EXPECT_EQ(LayerMonopoly::boardCash(), 0);
    EXPECT_EQ(LayerMonopoly::bonusCoins(), 0);
    LayerMonopoly::addTickets(-4); // tickets have no floor
    EXPECT_EQ(LayerMonopoly::tickets(), -4);
    EXPECT_EQ(store()->getIntegerForKey("monopoly_ticket"), -4);

    store()->setIntegerForKey("monopoly_user_pos", 17);
    store()->setIntegerForKey("monopoly_finish_count", 5);
    LayerMonopoly::addTickets(30);
    LayerMonopoly::addBoardCash(700);
    LayerMonopoly::addBonusCoins(90);
    // Clears the token's cell, the buildings, the cash and the coins and puts dice back to 3.
    // Tickets are carried over: -4 + 30 = 26.
    LayerMonopoly::reset();
    EXPECT_EQ(LayerMonopoly::tokenCell(), 0);
    EXPECT_EQ(LayerMonopoly::buildingsBuilt(), 0);
    EXPECT_EQ(LayerMonopoly::boardCash(), 0);
    EXPECT_EQ(LayerMonopoly::bonusCoins(), 0);
    EXPECT_EQ(LayerMonopoly::dice(), 3);
    EXPECT_EQ(LayerMonopoly::tickets(), 26);
}

TEST_F(LayerMonopolyTest, EndTimeIsReadOnceAndTheSchedulerSetsTheCache) {
    EXPECT_EQ(LayerMonopoly::secondsLeft(), -1);
    // 0 records that the key was read and held no run, so later calls do not read the store again.
    EXPECT_EQ(LayerMonopoly::endTime, 0);
    startRun("monopoly_endTime", 1000); // not seen: the cache was read
    EXPECT_EQ(LayerMonopoly::secondsLeft(), -1);
    LayerMonopoly::endTime = nowSeconds() + 432000; // the scheduler sets both
    EXPECT_EQ(LayerMonopoly::secondsLeft(), 432000);
    // At the very end second no time is left, and the run already counts as over.
    advance(432000);
    EXPECT_EQ(LayerMonopoly::secondsLeft(), -1);

    dropCaches();
    startRun("monopoly_endTime", 432001); // further ahead than a run: a clock set back
    EXPECT_EQ(LayerMonopoly::secondsLeft(), -1);
}

// The panel is due while at least 259186 seconds are left, or with a balance such as 12 tickets;
// 14 and 24 do not qualify. Either way the run must be on and the last show more than 720 seconds
// ago, so 720 fails and 721 passes.
TEST_F(LayerMonopolyTest, AutoShowRule) {
    struct Case {
        int left, tickets, shownAgo;
        bool due;
    } cases[] = {
        {259186, 0, 0, true},    {259185, 0, 0, false},  {1000, 12, 0, true},
        {1000, 14, 0, false},    {1000, 24, 0, false},   {0, 12, 0, false},
        {259186, 0, 720, false}, {259186, 0, 721, true}, {1000, 12, 100, false},
    };
    for (const Case& c : cases) {
        LayerMonopoly::endTime = nowSeconds() + c.left;
        store()->setIntegerForKey("monopoly_ticket", c.tickets);
        // A shownAgo of 0 stores 0, meaning not shown yet, and not a show at this very second.
        store()->setIntegerForKey("monopoly_showtime", c.shownAgo ? nowSeconds() - c.shownAgo : 0);
        EXPECT_EQ(LayerMonopoly::autoShowDue(), c.due) << c.left << " " << c.tickets;
        EXPECT_FALSE(LayerMonopoly::canAutoShow()) << "nothing to open yet";
    }
    LayerMonopoly::markAutoShown();
    EXPECT_EQ(store()->getIntegerForKey("monopoly_showtime"), nowSeconds());
    EXPECT_EQ(LayerMonopoly::create(), nullptr);
}

// Bars take 12 tickets and give 3 dice. In the second case 11 + 3 = 14 tickets fill a bar and
// leave 2 on the next, so the badge goes from 0 to 3. In the first, 25 tickets already hold two
// full bars, so the badge reads 1 + 6 = 7 before and after.
TEST_F(LayerMonopolyTest, WinPanelPaysTheStarsAsTickets) {
    struct Case {
        int tickets, dice, stars;
        int before, after, badgeBefore, badgeAfter;
        bool passes;
    } cases[] = {
        {25, 1, 2, 1, 3, 7, 7, false},
        {11, 0, 3, 11, 2, 0, 3, true},
        {4, 3, 0, 4, 4, 3, 3, false},
        {4, 3, -2, 4, 4, 3, 3, false}, // stars below 0 pay nothing
    };
    for (const Case& c : cases) {
        // Each case sets tickets and dice anew, because creating the panel in the case before has
        // already paid its stars into the store.
        store()->setIntegerForKey("monopoly_ticket", c.tickets);
        store()->setIntegerForKey("monopoly_dice_count", c.dice);
        ItemStarBar::starsCount = c.stars;
        LayerMonopolyWinTickets* panel = LayerMonopolyWinTickets::create();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(LayerMonopoly::tickets(), c.tickets + std::max(0, c.stars));
        EXPECT_EQ(panel->before().onBar, c.before);
        EXPECT_EQ(panel->after().onBar, c.after);
        EXPECT_EQ(panel->before().diceToCome, c.badgeBefore);
        EXPECT_EQ(panel->after().diceToCome, c.badgeAfter);
        EXPECT_EQ(panel->passesFullBar(), c.passes);
        EXPECT_EQ(LayerMonopoly::dice(), c.dice) << "dice come only when the board opens";
    }
}

} // namespace
