/*
 * Tests the jigsaw event's record of 21 values, its 16 pieces and its win panel. The record is one
 * string in the store and a cached vector in LayerJigsaw, so tests plant a string, drop the cache
 * and see what the getters read. A bar here takes 10 tickets and gives 2 dice.
 */
#include "events/jigsaw/LayerJigsawWinTickets.h"
#include "tests/events/BoardEventFixture.h"

namespace {

using LayerJigsawTest = BoardEventFixture;

TEST_F(LayerJigsawTest, RecordLoadsPaddedAndResetKeepsTheGuideStep) {
    store()->setStringForKey("jigsaw_config", "9");
    EXPECT_EQ(LayerJigsaw::tickets(), 0); // one value is no record
    EXPECT_EQ(LayerJigsaw::configs, std::vector<int>(21, 0));

    // The zeros from the first read are cached, so the new string would go unseen without this.
    dropCaches();
    store()->setStringForKey("jigsaw_config", "4*1*9*1");
    EXPECT_EQ(LayerJigsaw::tickets(), 4);
    EXPECT_EQ(LayerJigsaw::configs.size(), 21u);
    EXPECT_EQ(LayerJigsaw::lastFace(), 5); // read within 0..5
    EXPECT_TRUE(LayerJigsaw::hasPiece(0));
    LayerJigsaw::setGuideStep(2);
    LayerJigsaw::setPiece(7);
    LayerJigsaw::setPiece(16); // no such piece
    EXPECT_EQ(LayerJigsaw::pieceCount(), 2);

    LayerJigsaw::reset();
    // Tickets come first, then dice, set to 2; the last value is the guide step, the one setting
    // that survives the reset.
    EXPECT_EQ(store()->getStringForKey("jigsaw_config"),
              "0*2*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*2");
    dropCaches();
    EXPECT_EQ(LayerJigsaw::dice(), 2);
    EXPECT_EQ(LayerJigsaw::guideStep(), 2);
    EXPECT_EQ(LayerJigsaw::pieceCount(), 0);
}

TEST_F(LayerJigsawTest, TicketsDiceFacesAndPieces) {
    LayerJigsaw::reset();
    LayerJigsaw::addTickets(-3);
    EXPECT_EQ(LayerJigsaw::tickets(), 0);
    LayerJigsaw::addTickets(23);
    LayerJigsaw::addDice(-2);
    // Two bars of 10 turn 23 tickets into 4 dice and leave 3.
    LayerJigsaw::takeTicketsAsDice();
    EXPECT_EQ(LayerJigsaw::dice(), 4);
    EXPECT_EQ(LayerJigsaw::tickets(), 3);

    LayerJigsaw::setLastFace(3);
    LayerJigsaw::setLastFace(6); // only 0..5
    EXPECT_EQ(LayerJigsaw::lastFace(), 3);

    for (int i : {14, 15, 0}) {
        LayerJigsaw::setPiece(i);
    }
    // The search begins at the given piece and goes upwards. Pieces 14, 15 and 0 are owned, so
    // from 14 it passes the end and stops at 1.
    EXPECT_EQ(LayerJigsaw::firstMissingPiece(14), 1); // wraps at 16
    EXPECT_EQ(LayerJigsaw::firstMissingPiece(5), 5);
    for (int i = 0; i < 16; ++i) {
        LayerJigsaw::setPiece(i);
    }
    EXPECT_EQ(LayerJigsaw::firstMissingPiece(3), -1); // all owned: the face pays coins

    LayerJigsaw::show3dDice();
    LayerJigsaw::show2dDice();
    EXPECT_EQ(posted, (std::vector<std::string>{"show_3d_dice", "show_2d_dice"}));
    EXPECT_EQ(LayerJigsaw::create(), nullptr);
}

TEST_F(LayerJigsawTest, EndTimeAndWinPanel) {
    startRun("jigsaw_endtime", 86400);
    EXPECT_EQ(LayerJigsaw::secondsLeft(), 86400);
    // startRun() changes only the key, and the end time has just been cached.
    dropCaches();
    startRun("jigsaw_endtime", 86401);
    EXPECT_EQ(LayerJigsaw::secondsLeft(), -1);

    LayerJigsaw::reset();
    LayerJigsaw::addTickets(8);
    ItemStarBar::starsCount = 3;
    // The 3 stars bring 8 tickets to 11, one past the full bar.
    LayerJigsawWinTickets* panel = LayerJigsawWinTickets::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LayerJigsaw::tickets(), 11);
    EXPECT_EQ(panel->after().onBar, 1);
    EXPECT_FLOAT_EQ(panel->before().percent, 80.0f);
    EXPECT_EQ(panel->after().diceToCome, 4); // two dice now, two to come
    EXPECT_TRUE(panel->passesFullBar());
}

} // namespace
