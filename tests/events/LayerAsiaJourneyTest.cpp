/*
 * Tests the static record of LayerAsiaJourney and the panel that pays tickets after a win. The
 * record is one vector of 32 ints behind static getters and setters. Several tests write slots
 * directly to set up states the setters would refuse or that depend on the clock, then check what
 * the getters make of them. The clock stands still unless advance() is called, so seconds left
 * compare exactly.
 */
#include "engine/platform/Random48.h"
#include "events/journey/LayerAsiaJourneyWinTickets.h"
#include "tests/events/BoardEventFixture.h"

namespace {

using LayerAsiaJourneyTest = BoardEventFixture;
using J = LayerAsiaJourney;

// Gives the fields reset() must clear and those it must keep values other than their defaults
// first, so that a field left alone can be told from one set again.
TEST_F(LayerAsiaJourneyTest, ResetKeepsGuidesAndBuffsAndDrawsATask) {
    EXPECT_EQ(J::dice(), 0); // a fresh install: 32 zeros until the first run
    EXPECT_EQ(J::configs, std::vector<int>(32, 0));
    J::setGuideStep(4);
    J::setTaskGuideStep(1);
    J::setChestGuideStep(2);
    J::addSuperDice30m();
    J::addTickets(30);
    J::setTokenPosition(200);
    J::setBuildingPoints(3, 40);
    J::markAutoShown();
    // Drops anything the setters above posted; the comparison after reset() allows one
    // notification and no more.
    posted.clear();

    engine::Random48::seed(3);
    J::reset();
    EXPECT_EQ(posted, std::vector<std::string>{"aisa_task_changed"});
    dropCaches(); // saved
    EXPECT_EQ(J::tickets(), 0);
    EXPECT_EQ(J::dice(), 2);
    EXPECT_EQ(J::lastFace(), 7);
    EXPECT_EQ(J::tokenPosition(), 0);
    EXPECT_EQ(J::buildingPoints(3), 0);
    EXPECT_EQ(J::configs[J::SlotShownAt], 0);
    EXPECT_EQ(J::guideStep(), 4);
    EXPECT_EQ(J::taskGuideStep(), 1);
    EXPECT_EQ(J::chestGuideStep(), 2);
    EXPECT_EQ(J::superDiceSecondsLeft(), 1800);
    EXPECT_EQ(J::taskSecondsLeft(), 100800);
    EXPECT_EQ(J::taskProgress(), 0);
    // The lowest and highest need for each task type, both ends included. Type and need are drawn
    // at random, so the test checks the range and not one value.
    const int bands[5][2] = {{30, 49}, {10, 19}, {80, 109}, {11000, 16000}, {2, 5}};
    ASSERT_GE(J::taskType(), 0);
    ASSERT_LT(J::taskType(), 5);
    EXPECT_GE(J::taskNeed(), bands[J::taskType()][0]);
    EXPECT_LE(J::taskNeed(), bands[J::taskType()][1]);
}

// Dice and tickets stop at 0, and each addDice() call posts once, even when the floor cuts the
// change short. The panel is due with 12 tickets or 2 dice in hand, provided more than 1200
// seconds have passed since it was last shown.
TEST_F(LayerAsiaJourneyTest, DiceTicketsAndAutoShowRule) {
    J::addDice(3);
    J::addDice(-5);
    EXPECT_EQ(J::dice(), 0);
    EXPECT_EQ(posted, (std::vector<std::string>{"aisa_dice_changed", "aisa_dice_changed"}));
    J::addTickets(-4);
    EXPECT_EQ(J::tickets(), 0);

    struct Case {
        int tickets, dice, shownAgo;
        bool due;
    } cases[] = {
        {11, 1, 5000, false}, {12, 0, 5000, true}, {0, 2, 5000, true},
        {0, 2, 1200, false},  {0, 2, 1201, true},
    };
    for (const Case& c : cases) {
        J::configs[J::SlotTickets] = c.tickets;
        J::configs[J::SlotDice] = c.dice;
        J::configs[J::SlotShownAt] = nowSeconds() - c.shownAgo;
        EXPECT_EQ(J::autoShowDue(), c.due) << c.tickets << " " << c.dice << " " << c.shownAgo;
        // Stays false in the due cases too: being due is not enough to show the panel.
        EXPECT_FALSE(J::canAutoShow());
    }

    J::configs[J::SlotTickets] = 27;
    J::configs[J::SlotDice] = 1;
    // The 27 tickets hold two full bars of 12, worth 3 dice each, so dice go from 1 to 7 and 27 -
    // 24 = 3 tickets remain.
    J::takeTicketsAsDice();
    EXPECT_EQ(J::dice(), 7);
    EXPECT_EQ(J::tickets(), 3);
}

TEST_F(LayerAsiaJourneyTest, BuffsTimersAndBuildings) {
    J::addExtraCoins30m();
    EXPECT_EQ(J::extraCoinsSecondsLeft(), 1800);
    // After 600 of 1800 seconds, 1200 are left, and another 1800 make 3000. The 4000 seconds below
    // outlast that, so the third call starts afresh.
    advance(600);
    J::addExtraCoins30m(); // running: extended from its end
    EXPECT_EQ(J::extraCoinsSecondsLeft(), 3000);
    advance(4000);
    J::addExtraCoins30m(); // ended: from now
    EXPECT_EQ(J::extraCoinsSecondsLeft(), 1800);
    J::configs[J::SlotSuperDiceEnd] = nowSeconds() + 36000; // too far: a clock set back
    EXPECT_EQ(J::superDiceSecondsLeft(), 0);
    // Face 5 is worth 6, and 12 while the super dice buff runs. An end 36000 seconds ahead is
    // rejected, 35999 is accepted. Face 8 lies outside 0..7 and is worth 1 even with the buff on.
    EXPECT_EQ(J::faceValue(5), 6);
    J::configs[J::SlotSuperDiceEnd] = nowSeconds() + 35999;
    EXPECT_EQ(J::faceValue(5), 12);
    EXPECT_EQ(J::faceValue(8), 1);

    J::setBuildingPoints(2, 75);
    J::setBuildingPoints(7, 75);
    J::setBuildingPoints(8, 10); // no such building
    J::setBuildingPoints(-1, 10);
    // The cap depends on the building: 75 points are cut to 60 for building 2 but fit in building
    // 7.
    EXPECT_EQ(J::buildingPoints(2), 60);
    EXPECT_EQ(J::buildingPoints(7), 75);
    EXPECT_EQ(J::buildingPoints(-1), 0);
    J::startBuildingBonus(4);
    EXPECT_EQ(J::buildingBonusSecondsLeft(4), 0); // 3600 lies outside 1..3599
    advance(1);
    EXPECT_EQ(J::buildingBonusSecondsLeft(4), 3599);

    J::setLastFace(8); // only 0..7 are stored
    EXPECT_EQ(J::lastFace(), 0);
    J::configs[J::SlotTaskNeed] = -3;
    // A need of -3 in the record reads as 2, the least that any task asks for.
    EXPECT_EQ(J::taskNeed(), 2);
}

TEST_F(LayerAsiaJourneyTest, TaskProgressCountsItsOwnTypeOnly) {
    J::newTask();
    const int type = J::taskType();
    posted.clear();
    J::addTaskProgress((type + 1) % 5, 3);
    EXPECT_EQ(J::taskProgress(), 0);
    EXPECT_TRUE(posted.empty());
    J::addTaskProgress(type, 1);
    EXPECT_EQ(J::taskProgress(), 1);
    // One point is already counted, so a plain int sum would overflow here.
    J::addTaskProgress(type, INT_MAX);
    EXPECT_EQ(J::taskProgress(), J::taskNeed()); // never read above what it needs
    EXPECT_EQ(posted.size(), 2u);
}

TEST_F(LayerAsiaJourneyTest, EndTimeAndWinPanel) {
    startRun("asiajourney_endtime", 432000);
    EXPECT_EQ(J::secondsLeft(), 432000);
    J::endTime = nowSeconds() + 432001.0; // as the scheduler sets it
    // A run lasts at most 432000 seconds, so one second more is taken as no run.
    EXPECT_EQ(J::secondsLeft(), -1);

    // Filled by hand, so that the panel starts from exactly 10 tickets and 1 die.
    J::configs.assign(32, 0);
    J::configs[J::SlotTickets] = 10;
    J::configs[J::SlotDice] = 1;
    ItemStarBar::starsCount = 2;
    // Creating the panel pays the 2 stars as tickets, 10 + 2 = 12. That fills the bar and empties
    // it again, and the dice to come rise from 1 to 1 + 3 = 4.
    LayerAsiaJourneyWinTickets* panel = LayerAsiaJourneyWinTickets::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(J::tickets(), 12);
    EXPECT_EQ(panel->before().diceToCome, 1);
    EXPECT_EQ(panel->after().diceToCome, 4);
    EXPECT_EQ(panel->after().onBar, 0);
    EXPECT_TRUE(panel->passesFullBar());
}

} // namespace
