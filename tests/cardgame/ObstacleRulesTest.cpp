// The special cards and obstacles acting on the table: what each takes, when the cards it
// takes leave, and that the desk is cleared once after the last of them, whatever removed it.

#include "cardgame/LayerGameRoot.h"
#include "cardgame/NodeBottleCard.h"
#include "cardgame/NodeNormalCard.h"
#include "cardgame/NodeWildCard.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/events/NotificationCenter.h"
#include "engine/sprites/Sprite.h"

#include "tests/cardgame/TableFixture.h"
#include <cmath>

namespace {

using namespace table_fixture;

// Each test lays out a small desk, sets one obstacle off and moves time on with step(), where 60
// steps make a second. Cards leave the table's list as soon as they are taken, while their nodes
// live on until their animations end.
class ObstacleRulesTest : public TableFixture {
protected:
    // Opens a fixture level past its deal, with input free.
    void play(const std::vector<Card>& desk, int level = 300) {
        // ASSERT macros need a function returning void, so this opens the level into table_ and
        // returns nothing.
        Level l;
        l.desk = desk;
        ASSERT_NE(openSettled(level, l), nullptr);
        ASSERT_EQ(table_->openPile.size(), 1u);
    }
    // The extra reference keeps the node alive after the table lets go of it, so a test can still
    // ask for its parent. It must be taken before the card is.
    engine::RefPtr<NodeCard> held(int id) const { return engine::RefPtr<NodeCard>(tableCard(id)); }
    bool cleared() const { return table_->removals.isCleared(); }
};

TEST_F(ObstacleRulesTest, AMagnetPullsItsOwnColourTakesEachCardAtOnceAndClearsTheLastOnes) {
    // A black magnet whose record says rank 5: its class decides the colour.
    play({Card(1, -250, 0, 5).type(9), Card(2, -80, 0, 3).type(2), Card(3, 80, 0, 8).type(3),
          Card(4, 250, 0, 6).type(0).under({5}), Card(5, 250, 20, 2).type(1).turned(0).dealtAt(0)});
    auto magnet = held(1);
    auto spade = held(2);
    auto club = held(3);
    // The desk goes from five cards to two at once. Card 4 is red as well as covered, so the black
    // magnet has no claim on it.
    table_->onCardTapped(magnet.get());
    ASSERT_EQ(table_->tableCards.size(), 2u) << "the magnet and both black cards are taken";
    EXPECT_NE(tableCard(4), nullptr);
    EXPECT_NE(tableCard(5), nullptr) << "red cards stay";

    // A tap on a pulled card while it flies does nothing.
    const std::size_t pile = table_->openPile.size();
    // Neither a card in flight nor a null card may reach the pile; the flight ends in the card's
    // removal, not in a play.
    table_->onCardTapped(spade.get());
    table_->playCardToOpenPile(nullptr);
    EXPECT_EQ(table_->openPile.size(), pile);
    EXPECT_FALSE(spade->busy);

    step(150);
    EXPECT_EQ(spade->getParent(), nullptr);
    EXPECT_EQ(club->getParent(), nullptr);
    EXPECT_EQ(magnet->getParent(), nullptr) << "the magnet goes once it has faded";
    EXPECT_EQ(table_->openPile.size(), pile) << "pulled cards are not played";
    EXPECT_FALSE(cleared());

    // A red magnet (rank 1) takes the last two red cards; the desk clears when they are gone.
    closeTable();
    // All three cards are taken by this one tap, so the list is empty long before the desk counts
    // as cleared.
    play({Card(1, -250, 0, 1).type(9), Card(2, 0, 0, 4).type(0), Card(3, 250, 0, 7).type(1)});
    table_->onCardTapped(tableCard(1));
    EXPECT_TRUE(table_->tableCards.empty());
    // One second in, the cards are still on their way; at 150 steps, the time the first magnet was
    // given as well, they are gone.
    step(60);
    EXPECT_FALSE(cleared()) << "still pulling";
    step(90);
    EXPECT_TRUE(cleared());
}

TEST_F(ObstacleRulesTest, AVolcanoWithoutTargetsFadesAwayAndClearsTheDesk) {
    play({Card(1, 0, 0).type(8)});
    auto volcano = held(1);
    table_->onCardTapped(volcano.get());
    // With no targets the volcano is the only card to wait for. Clearing depends on its node
    // leaving and not just on an empty list.
    EXPECT_TRUE(table_->tableCards.empty());
    EXPECT_FALSE(cleared()) << "it fades first";
    step(40);
    EXPECT_EQ(volcano->getParent(), nullptr);
    EXPECT_TRUE(cleared());
}

TEST_F(ObstacleRulesTest, AVolcanoPlaysItsQueuedTargetsAndTheDeskClearsOnceAfterTheLast) {
    // Free cards 2, 3 and 5, and card 4 under card 5 only; card 4 is face down, undecided.
    play({Card(1, -300, 0).type(8), Card(2, -150, 0, 3).type(2), Card(3, 0, 0, 9).type(0),
          Card(4, 200, 0).type(1).under({5}), Card(5, 220, 20, 11).type(3)});
    // Kept because its rank is undecided now and has to be a real one by the time it lands.
    auto covered = held(4);
    auto first = held(2);
    table_->onCardTapped(tableCard(1));
    EXPECT_TRUE(table_->tableCards.empty()) << "every target is taken at once";
    table_->onCardTapped(first.get());
    EXPECT_EQ(table_->openPile.size(), 1u) << "a queued target cannot be tapped";

    // The first target is played 35/60 + 1.5 s after the tap and lands 0.5 s later, while
    // three more are on their way.
    step(35 + 90 + 30 + 2);
    EXPECT_EQ(table_->openPile.size(), 2u);
    EXPECT_FALSE(first->busy);
    EXPECT_FALSE(cleared());

    // Brings the total to 270 steps. The targets set off 35 steps apart, so the fourth is played
    // at 4 * 35 + 90 = 230 and lands at 260, which leaves 10 to spare. The pile then holds the
    // first open card and four targets.
    step(4 * 35 + 90 + 40 - (35 + 90 + 32));
    ASSERT_EQ(table_->openPile.size(), 5u);
    // The covered target got its face as if it had been uncovered.
    EXPECT_GE(covered->model.rank, 0);
    EXPECT_LE(covered->model.rank, 12);
    EXPECT_GE(covered->model.type, 0);
    EXPECT_LE(covered->model.type, 3);
    step(60);
    EXPECT_TRUE(cleared());
}

TEST_F(ObstacleRulesTest, ARestartTakesTheCardsStillLeavingWithTheOldRound) {
    play({Card(1, -300, 0).type(8), Card(2, -150, 0, 3).type(2), Card(3, 0, 0, 9).type(0)});
    auto target = held(2);
    table_->onCardTapped(tableCard(1));
    // Half a second in, the target is still queued: it would be played at step 125.
    step(30);
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    EXPECT_EQ(target->getParent(), nullptr);
    settleFully();
    // A target that outlived the restart would have landed after 155 steps, so 200 are enough to
    // show that none did.
    step(200);
    EXPECT_EQ(table_->openPile.size(), 1u) << "no old target lands on the new round's pile";
    EXPECT_EQ(table_->tableCards.size(), 3u);
    EXPECT_FALSE(cleared());
}

TEST_F(ObstacleRulesTest, TheBackgroundShakesWhileAVolcanoWorksOnTheGameScreen) {
    Level l;
    l.desk = {Card(1, -300, 0).type(8), Card(2, -150, 0, 3).type(2)};
    writeLevel(300, l);
    // The level is written and selected before the game screen is created, so that the screen
    // opens on it.
    setIntSetting("card_level", 300);
    engine::RefPtr<LayerGameRoot> root(LayerGameRoot::create());
    ASSERT_TRUE(root);
    ASSERT_NE(root->background, nullptr);
    scene_->addChild(root.get());
    table_ = root->table;
    // The fixture's helpers work on table_, so it is pointed at this screen's table. The added
    // reference keeps that table alive when it is taken off its parent below.
    table_->retain();
    settleFully();
    // The resting place is read once the deal has settled and before the tap, as both later checks
    // compare with it.
    const Vec2 middle = root->background->getPosition();
    table_->onCardTapped(tableCard(1));
    step(10);
    const Vec2 shaken = root->background->getPosition();
    EXPECT_LE(std::abs(shaken.x - middle.x), 10.0f);
    EXPECT_LE(std::abs(shaken.y - middle.y), 10.0f);
    EXPECT_NE(shaken, middle);
    // That makes 160 steps in all, just past the 35 + 90 + 30 the single target needs to land.
    step(150);
    EXPECT_EQ(root->background->getPosition(), middle) << "settled after the last target";
    table_->removeFromParent();
    root->removeFromParent();
}

TEST_F(ObstacleRulesTest, AMoleCatcherTakesTheMoleAndBothAreTakenAtOnce) {
    play({Card(1, -150, 0).type(21), Card(2, 150, 0).type(22)});
    auto catcher = held(1);
    auto mole = held(2);
    EXPECT_TRUE(table_->canCatchMole(catcher.get()));
    // Drops the sounds of the deal, so the counts below belong to the catch.
    plays_.clear();
    table_->onCardTapped(catcher.get());
    EXPECT_TRUE(table_->tableCards.empty());
    // Both cards have left the table's list but are still on screen. Tapping either again must not
    // start a second catch, which would play the sound twice.
    table_->onCardTapped(catcher.get());
    table_->onCardTapped(mole.get());
    EXPECT_EQ(playsOf("RoRestri_hap_feature"), 1u) << "one catch";
    step(30);
    EXPECT_EQ(catcher->getParent(), nullptr);
    EXPECT_EQ(playsOf("RoRestri_bui_introduce"), 1u);
    EXPECT_FALSE(cleared()) << "the mole is still falling";
    // After 110 steps in all the mole has fallen too, and only then is the desk cleared.
    step(80);
    EXPECT_EQ(mole->getParent(), nullptr);
    EXPECT_TRUE(cleared());
}

TEST_F(ObstacleRulesTest, ACloudBlowingTheLastCardsOffClearsTheDeskWhenTheyAreGone) {
    // with() appends raw fields to the card's record, hence the leading comma. A count of 1 lets a
    // single move clear the cloud.
    play({Card(1, -200, 0).type(26).with(R"(, "sn": 1)"), Card(2, 0, 0, 4).type(2),
          Card(3, 200, 0, 9).type(0)});
    table_->playCardToOpenPile(tableCard(3));
    EXPECT_TRUE(table_->tableCards.empty()) << "the cloud and its target leave at once";
    // The target frees its place 35/60 + 1.5 s after the move.
    step(120);
    EXPECT_FALSE(cleared()) << "the blown card has not freed its place yet";
    step(10);
    EXPECT_TRUE(cleared());
}

TEST_F(ObstacleRulesTest, ADefusedBombLeavesWithTheSpentCardAndCannotBeTappedMeanwhile) {
    play({Card(1, 0, 0, 4).type(2).with(R"(, "b": 6)")});
    auto bomb = held(1);
    // Read before the hit, because refilling the pile will cost the stock one card.
    const std::size_t stock = table_->stock.size();
    table_->hitBomb(bomb.get());
    EXPECT_TRUE(table_->tableCards.empty());
    EXPECT_TRUE(table_->openPile.empty()) << "the open card flies onto the bomb";
    // The bomb card is already off the list, so this tap must not put it on the pile that has just
    // been emptied.
    table_->onCardTapped(bomb.get());
    step(19);
    EXPECT_EQ(table_->stock.size(), stock - 1) << "the empty pile is refilled";
    step(40);
    EXPECT_EQ(bomb->getParent(), nullptr);
    EXPECT_TRUE(cleared());
}

TEST_F(ObstacleRulesTest, AWindmillBlowsFreeFlowersOffAndAnEmptiedTableClears) {
    play({Card(1, -200, 0).type(23), Card(2, 100, 0, 3).type(0).with(R"(, "fl": 1)"),
          Card(3, 120, -20, 5).type(0).under({2}).with(R"(, "fl": 2)")});
    auto windmill = held(1);
    table_->onCardTapped(windmill.get());
    EXPECT_EQ(tableCard(1), nullptr);
    // The count goes to 0 at once, ahead of the animation. Card 3 keeps its two flowers because
    // card 2 lies on it.
    EXPECT_EQ(tableCard(2)->model.flowers, 0);
    EXPECT_EQ(tableCard(3)->model.flowers, 2) << "covered flowers stay";
    step(180);
    EXPECT_EQ(windmill->getParent(), nullptr);

    closeTable();
    // Without flowers to blow off there is nothing to wait for: the desk is cleared within the tap
    // itself, unlike a volcano's, which waits for the fade.
    play({Card(1, 0, 0).type(23)});
    table_->onCardTapped(tableCard(1));
    EXPECT_TRUE(cleared()) << "nothing of the table is left running";
}

TEST_F(ObstacleRulesTest, AWoodpeckerKnocksTheFirstFreePlainCardOff) {
    // Playing card 1 sets its woodpecker off. Card 2 is the only plain free card left: 3 carries a
    // bomb and 4 lies under 2.
    play({Card(1, -200, 0, 3).type(0).with(R"(, "w": 1, "b": 9)"), Card(2, 0, 0, 7).type(2),
          Card(3, 150, 0, 5).type(3).with(R"(, "b": 4)"), Card(4, 20, -20, 9).type(1).under({2})});
    auto target = held(2);
    table_->playCardToOpenPile(tableCard(1));
    EXPECT_EQ(tableCard(2), nullptr) << "taken at once";
    EXPECT_NE(tableCard(3), nullptr) << "a bomb card is no plain card";
    table_->onCardTapped(target.get());
    EXPECT_FALSE(target->busy);
    step(96);
    // Card 2 has left the list, yet it goes on covering card 4 until it is knocked off, somewhere
    // between steps 96 and 126.
    EXPECT_FALSE(tableCard(4)->coverIds.empty()) << "it rocks first";
    step(30);
    EXPECT_TRUE(tableCard(4)->coverIds.empty());
    step(40);
    EXPECT_EQ(target->getParent(), nullptr);
}

TEST_F(ObstacleRulesTest, TheTimerTurnsOnlyAPlainCardIntoAWildCard) {
    // Cards 2 to 4 are ruled out by a bomb, flowers and the hidden type, so card 5 is the only
    // candidate and the random pick is certain.
    play({Card(1, -300, 0, 3).type(0).with(R"(, "ti": 30)"),
          Card(2, -150, 0, 5).type(2).with(R"(, "b": 5)"),
          Card(3, 0, 0, 6).type(1).with(R"(, "fl": 1)"), Card(4, 150, 0, 8).type(31),
          Card(5, 300, 0, 10).type(3)});
    table_->playCardToOpenPile(tableCard(1));
    // The flag is static, so it is shared by all tables. It is raised during the change and must
    // come down again.
    EXPECT_TRUE(LayerCardTable::isForbid);
    step(50);
    EXPECT_FALSE(LayerCardTable::isForbid);
    // Looked up after the change, because a node of another class now stands under the same id.
    NodeCard* wild = tableCard(5);
    ASSERT_NE(wild, nullptr);
    EXPECT_NE(dynamic_cast<NodeWildCard*>(wild), nullptr);
    EXPECT_EQ(wild->model.type, 5);
    EXPECT_TRUE(wild->coverIds.empty());
    EXPECT_EQ(wild->getPosition(), Vec2(300, 0));
    EXPECT_EQ(table_->tableCards.back().get(), wild) << "in the candidate's place";
    for (int id : {2, 3, 4}) {
        EXPECT_NE(tableCard(id)->model.type, 5) << id;
    }
}

TEST_F(ObstacleRulesTest, NumberCardsPayTheirCountAndOneOfRankZeroStillGoes) {
    // Each number card lies under a suit card, so playing that card frees it. Its rank is what it
    // pays: 0 for card 2 and 2 for card 4.
    play({Card(1, -150, 0, 3).type(0), Card(2, -130, -20, 0).type(6).under({1}),
          Card(3, 150, 0, 4).type(2), Card(4, 170, -20, 2).type(6).under({3})});
    auto empty = held(2);
    auto two = held(4);
    const std::size_t stock = table_->stock.size();
    table_->playCardToOpenPile(tableCard(1));
    table_->playCardToOpenPile(tableCard(3));
    EXPECT_TRUE(table_->tableCards.empty()) << "freed number cards are taken at once";
    step(240);
    EXPECT_EQ(empty->getParent(), nullptr) << "a card of rank 0 is not left in the middle";
    // 0 + 2 cards are paid in. The stock size was read before the first play, so both payments are
    // in this sum.
    EXPECT_EQ(table_->stock.size(), stock + 2);
    step(60);
    EXPECT_EQ(two->getParent(), nullptr);
    EXPECT_TRUE(cleared());
}

TEST_F(ObstacleRulesTest, AFullBottleKnocksUpToThreeFreeSuitCardsOff) {
    play({Card(1, -350, 0).type(29), Card(2, -200, 0, 3).type(1), Card(3, -50, 0, 4).type(1),
          Card(4, 100, 0, 5).type(1), Card(5, 250, 0, 6).type(2), Card(6, 350, 0, 7).type(0)});
    auto* bottle = dynamic_cast<NodeBottleCard*>(tableCard(1));
    ASSERT_NE(bottle, nullptr);
    engine::RefPtr<NodeCard> keep(bottle);
    for (int id : {2, 3, 4}) {
        // Set before every play so that each of the three suit 1 cards is one the bottle wants.
        bottle->wantedSuit = 1;
        table_->playCardToOpenPile(tableCard(id));
    }
    EXPECT_EQ(bottle->fillCount, 3);
    EXPECT_EQ(tableCard(1), nullptr) << "a full bottle is taken at once";
    // Even a wanted suit no longer counts once the bottle is full. Card 6 is then the only card
    // left for it to knock off.
    bottle->wantedSuit = 2;
    table_->playCardToOpenPile(tableCard(5));
    EXPECT_EQ(bottle->fillCount, 3) << "full: it takes no more";
    // 0.8 s to arrive and 0.8 s more, then the knock-off flies for 2.5 s and the card falls.
    step(96 + 160);
    EXPECT_TRUE(table_->tableCards.empty()) << "the last free suit card is knocked off";
    step(60);
    EXPECT_EQ(bottle->getParent(), nullptr);
    EXPECT_TRUE(cleared());
}

TEST_F(ObstacleRulesTest, ATappedHiddenCardTakesTheOpenCardsFace) {
    play({Card(1, 0, 0, 4).type(31)});
    auto* hidden = dynamic_cast<NodeNormalCard*>(tableCard(1));
    ASSERT_NE(hidden, nullptr);
    // A copy taken before the tap, so the comparison does not depend on what happens to the pile
    // afterwards.
    const CardData top = table_->openPile.back()->model;
    plays_.clear();
    table_->onCardTapped(hidden);
    EXPECT_EQ(playsOf("RoRestri_hug_grab"), 1u) << "it shakes";
    // Input stays blocked during the shake, and the hidden card takes its new type and rank before
    // step 31 is over.
    EXPECT_TRUE(LayerCardTable::isForbid);
    step(31);
    EXPECT_FALSE(LayerCardTable::isForbid);
    EXPECT_EQ(hidden->model.type, top.type);
    EXPECT_EQ(hidden->model.rank, top.rank);
    EXPECT_EQ(hidden->getHiddenCover(), nullptr);
}

TEST_F(ObstacleRulesTest, ACloudsLastTargetPutsTheBackgroundBackInTheMiddle) {
    Level l;
    l.desk = {Card(1, -300, 0, 3).type(0), Card(2, -50, 0).type(26).with(R"(, "sn": 1)"),
              Card(3, 150, 0, 7).type(1), Card(4, 300, 0, 9).type(2)};
    writeLevel(301, l);
    setIntSetting("card_level", 301);
    engine::RefPtr<LayerGameRoot> root(LayerGameRoot::create());
    ASSERT_TRUE(root);
    ASSERT_NE(root->background, nullptr);
    scene_->addChild(root.get());
    table_ = root->table;
    table_->retain();
    settleFully();
    const Vec2 middle = root->background->getPosition();
    // This is the single move the cloud needed. Cards 3 and 4 stay on the table as its targets.
    table_->playCardToOpenPile(tableCard(1));
    ASSERT_EQ(tableCard(2), nullptr) << "the cloud cleared";
    // Something else still moves the background while the cards fly.
    root->background->setPosition(0, 0);
    root->background->runAction(
        engine::RepeatForever::create(engine::MoveBy::create(0.1f, Vec2(5, 5))));
    step(240);
    EXPECT_EQ(root->background->getPosition(), middle);
    // Had the repeated move survived, these 30 steps would have shifted the background by 25 in
    // each direction: 5 for every 0.1 s.
    step(30);
    EXPECT_EQ(root->background->getPosition(), middle) << "its actions stopped";
    table_->removeFromParent();
    root->removeFromParent();
}

} // namespace
