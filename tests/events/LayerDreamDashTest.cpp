/*
 * Tests the run, the balances and the walk through maps and series that LayerDreamDash keeps under
 * separate settings keys, along with the panel that pays tickets after a win. Unlike the events
 * with a single record, state is planted and checked key by key through store(). Only the end time
 * is cached among the values dropCaches() clears for this event, which is why reset() has to bring
 * both cache and key up to date.
 */
#include "events/dreamdash/LayerDreamDashWinTickets.h"
#include "tests/events/BoardEventFixture.h"

namespace {

using LayerDreamDashTest = BoardEventFixture;

TEST_F(LayerDreamDashTest, ResetStartsARunAndUpdatesTheCachedEnd) {
    EXPECT_EQ(LayerDreamDash::dice(), 3);
    // This read caches that there is no run. If reset() wrote the key alone, the check after it
    // would still see -1.
    EXPECT_EQ(LayerDreamDash::secondsLeft(), -1); // cache read: no run
    store()->setIntegerForKey("gold_star_0", 500);
    store()->setIntegerForKey("gold_star_3", 700);
    store()->setIntegerForKey("dice_index", 2);
    store()->setIntegerForKey("m_arrowIndex", 12);
    store()->setBoolForKey("bCompleteAllBoards", true);
    LayerDreamDash::addTickets(7);
    LayerDreamDash::reset();
    EXPECT_EQ(LayerDreamDash::secondsLeft(), 432000);
    dropCaches(); // the integer end reads back the same
    EXPECT_EQ(LayerDreamDash::secondsLeft(), 432000);
    EXPECT_EQ(LayerDreamDash::tickets(), 0);
    EXPECT_EQ(LayerDreamDash::dice(), 3);
    EXPECT_EQ(LayerDreamDash::seriesIndex(), 1);
    EXPECT_EQ(LayerDreamDash::currentMap(), 0);
    EXPECT_EQ(store()->getIntegerForKey("m_arrowIndex"), 0);
    EXPECT_EQ(store()->getIntegerForKey("gold_star_0"), 0);
    // reset() goes back to series 1 and map 0 and clears gold_star_0, but leaves gold_star_3 and
    // the mark for completed boards as they were.
    EXPECT_EQ(store()->getIntegerForKey("gold_star_3"), 700);
    EXPECT_TRUE(store()->getBoolForKey("bCompleteAllBoards"));
    EXPECT_DOUBLE_EQ(store()->getDoubleForKey("giftTime_endTime"), nowSeconds() + 600.0);
}

// Dice start at 3 and stop at 0. The 25 tickets hold two bars of 12, which give 6 dice and leave 1
// ticket.
TEST_F(LayerDreamDashTest, DiceAndTickets) {
    LayerDreamDash::addDice(-5);
    EXPECT_EQ(LayerDreamDash::dice(), 0);
    EXPECT_EQ(posted, std::vector<std::string>{"add_dice_num"});
    LayerDreamDash::addTickets(25);
    LayerDreamDash::takeTicketsAsDice();
    EXPECT_EQ(LayerDreamDash::dice(), 6);
    EXPECT_EQ(LayerDreamDash::tickets(), 1);
    LayerDreamDash::takeTicketsAsDice(); // under a bar: nothing
    EXPECT_EQ(LayerDreamDash::dice(), 6);
    LayerDreamDash::setDice(-3);
    EXPECT_EQ(LayerDreamDash::dice(), 0);
}

// A series has five maps, numbered 0 to 4. Each finish stores the map just left in dice_level_old,
// so after the fifth it holds 4 while the current map is back at 0.
TEST_F(LayerDreamDashTest, FinishingMapsWalksTheSeries) {
    LayerDreamDash::reset();
    for (int map = 1; map <= 4; ++map) {
        LayerDreamDash::finishMap();
        EXPECT_EQ(LayerDreamDash::currentMap(), map);
        EXPECT_EQ(store()->getIntegerForKey("dice_level_old"), map - 1);
    }
    // Planted just before the last map, to show that moving to the next series clears it.
    store()->setIntegerForKey("gold_star_0", 300);
    LayerDreamDash::finishMap(); // the fifth map: the next series starts on map 0
    EXPECT_EQ(LayerDreamDash::seriesIndex(), 2);
    EXPECT_EQ(LayerDreamDash::currentMap(), 0);
    EXPECT_EQ(store()->getIntegerForKey("dice_level_2"), 0);
    EXPECT_EQ(store()->getIntegerForKey("dice_level_old"), 4);
    EXPECT_EQ(store()->getIntegerForKey("gold_star_0"), 0);
    EXPECT_TRUE(store()->getBoolForKey("bCompleteAllBoards"));
    EXPECT_TRUE(store()->getBoolForKey("showDiceLevelAni"));
}

TEST_F(LayerDreamDashTest, AutoShowRuleAndLobbyPopup) {
    LayerDreamDash::reset();
    EXPECT_TRUE(LayerDreamDash::autoShowDue()); // the first 15 s of the run
    // The limit is strict: with exactly 15 seconds gone, the start of the run no longer makes the
    // panel due.
    advance(15);
    EXPECT_FALSE(LayerDreamDash::autoShowDue());
    // Past the opening seconds the ticket balance decides: 14 tickets do not make the panel due,
    // 12 do.
    LayerDreamDash::addTickets(14);
    EXPECT_FALSE(LayerDreamDash::autoShowDue());
    LayerDreamDash::addTickets(-2);
    EXPECT_TRUE(LayerDreamDash::autoShowDue());
    LayerDreamDash::markAutoShown();
    // The wait after a show is strict as well. 1020 seconds are too few, 1021 are enough.
    advance(1020);
    EXPECT_FALSE(LayerDreamDash::autoShowDue());
    advance(1);
    EXPECT_TRUE(LayerDreamDash::autoShowDue());
    EXPECT_FALSE(LayerDreamDash::canAutoShow());

    EXPECT_EQ(LayerDreamDash::lobbyPopup(), LayerDreamDash::kPathPopup);
    store()->setBoolForKey("showDreamDashLevelGuide", true);
    EXPECT_EQ(LayerDreamDash::lobbyPopup(), LayerDreamDash::kBoardPopup);
}

// The panel takes its stars from its own static starsWon. 10 + 3 = 13 tickets leave 1 on the new
// bar, and the full bar adds 3 to the 3 dice of a fresh store, making 6.
TEST_F(LayerDreamDashTest, WinPanelPaysStarsWon) {
    LayerDreamDash::addTickets(10);
    LayerDreamDashWinTickets::starsWon = 3;
    LayerDreamDashWinTickets* panel = LayerDreamDashWinTickets::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LayerDreamDash::tickets(), 13);
    EXPECT_EQ(panel->ticketsPaid(), 3);
    EXPECT_EQ(panel->after().onBar, 1);
    EXPECT_EQ(panel->after().diceToCome, 6);
    EXPECT_TRUE(panel->passesFullBar());
    // TearDown resets ItemStarBar::starsCount but not this static, so the test clears it for those
    // that follow.
    LayerDreamDashWinTickets::starsWon = 0;
}

} // namespace
