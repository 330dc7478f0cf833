#include "cardgame/LayerCardTable.h"

#include "cardgame/LayerGameHud.h"
#include "cardgame/NodeCard.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "tests/cardgame/TableFixture.h"
#include "ui/ItemAddFiveButton.h"
#include "ui/ItemGiveUpButton.h"
#include "ui/ItemStarBar.h"

namespace {

using namespace table_fixture;

// The counters on fixture levels: each test shows one fault of the per-move ticks mended.
class CardCountersTableTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        engine::NotificationCenter::getInstance()->addObserver(
            scene_, [this](engine::Ref*) { ++losses_; }, "show_lose");
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeObserver(scene_, "show_lose");
        TableFixture::TearDown();
    }
    int losses_ = 0;
};

TEST_F(CardCountersTableTest, TwoBombsGoingOffAtOnceLoseTheRoundOnceAndLockInput) {
    Level level;
    level.desk = {
        Card(1, -300, 0, 3),
        Card(2, -100, 0, 5).with(R"(, "b": 1)"),
        Card(3, 100, 0, 7).with(R"(, "b": 1)"),
        Card(4, 300, 0, 4).with(R"(, "sf": 1)"),
    };
    ASSERT_NE(openSettled(45, level), nullptr);
    ASSERT_FALSE(LayerCardTable::isForbid);
    NodeCard* spare = tableCard(4);

    table_->playCardToOpenPile(tableCard(1));
    EXPECT_EQ(tableCard(2)->model.bomb, 0);
    EXPECT_EQ(tableCard(3)->model.bomb, 0);
    EXPECT_EQ(playsOf("RoRestri_his_shopping"), 2u) << "both explode on their cards";
    EXPECT_TRUE(LayerCardTable::isForbid) << "at the first explosion";
    EXPECT_TRUE(table_->cardCounters().hasExploded());

    // Nothing more is played meanwhile; the snowflake's landing flakes keep the lock.
    table_->onCardTapped(spare);
    EXPECT_EQ(tableCard(4), spare);
    step(59);
    EXPECT_EQ(losses_, 0);
    step(2);
    EXPECT_EQ(losses_, 1);
    step(180);
    EXPECT_EQ(losses_, 1);
    EXPECT_TRUE(LayerCardTable::isForbid);
    EXPECT_EQ(playsOf("RoRestri_clo_fast"), 2u) << "two flakes landed";

    // A retry is a new round with a loss of its own.
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    EXPECT_FALSE(table_->cardCounters().hasExploded());
}

TEST_F(CardCountersTableTest, CountersOfOneCardClassAreIgnoredOnOtherKinds) {
    Level level;
    level.desk = {
        Card(1, -300, 0, 3),
        // A wild card with a bomb and a rank step, a plain card with a cloud counter.
        Card(2, -100, 0).type(5).with(R"(, "b": 1, "var": 1, "st": 1)"),
        Card(3, 100, 0, 7).with(R"(, "sn": 1)"),
        Card(4, 300, 0, 8).with(R"(, "b": 2)"),
    };
    ASSERT_NE(openSettled(46, level), nullptr);
    table_->playCardToOpenPile(tableCard(1));
    step(120);
    EXPECT_EQ(tableCard(2)->model.bomb, 1);
    EXPECT_EQ(tableCard(2)->model.type, 5);
    EXPECT_EQ(tableCard(2)->model.stoneTicks, 1);
    EXPECT_EQ(tableCard(3)->model.cloud, 1);
    EXPECT_EQ(tableCard(4)->model.bomb, 1) << "the plain card's bomb ticks";
    EXPECT_EQ(table_->tableCards.size(), 3u) << "no cloud blew anything away";
    EXPECT_EQ(losses_, 0);
    EXPECT_FALSE(LayerCardTable::isForbid);
}

TEST_F(CardCountersTableTest, ACloudFreesTheCardsUnderItsTargetsOnItsOwnDeskOnly) {
    Level level;
    // Four free targets before and after the cloud, a fifth free card the cloud leaves, and
    // card 4 under target 3.
    level.desk = {
        Card(1, -300, 0, 3),
        Card(3, -250, 0, 4).with(R"(, "s": 2)"),
        Card(11, -200, 0, 5).with(R"(, "s": 2)"),
        Card(12, -150, 0, 6).with(R"(, "s": 2)"),
        Card(2, -50, 0).type(26).with(R"(, "sn": 1)"),
        Card(13, 50, 0, 7).with(R"(, "s": 2)"),
        Card(14, 150, 0, 8).with(R"(, "s": 2)"),
        Card(4, -250, -40, 9).under({3}),
    };
    level.spare = {{Card(3, 0, 0, 1), Card(4, 0, -40, 2).under({3})}};

    // On its own desk: the targets leave at once, the card under one is freed 1.5 s after
    // its flight starts (35/60 s after the move for the first target).
    ASSERT_NE(openSettled(47, level), nullptr);
    table_->playCardToOpenPile(tableCard(1));
    EXPECT_EQ(tableCard(2), nullptr);
    for (int id : {3, 11, 12, 13}) {
        EXPECT_EQ(tableCard(id), nullptr) << id;
    }
    ASSERT_NE(tableCard(14), nullptr);
    EXPECT_EQ(tableCard(14)->model.sandglass, 1) << "the walk passes no card over";
    NodeCard* under = tableCard(4);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->coverIds, std::vector<int>{3});
    step(123);
    EXPECT_EQ(under->coverIds, std::vector<int>{3});
    step(3);
    EXPECT_TRUE(under->coverIds.empty());
    step(240);
    EXPECT_EQ(playsOf("RoRestri__uri"), 4u);
    closeTable();

    // The next desk dealt meanwhile has a card 3 and a card 4 of its own: they stay.
    ASSERT_NE(openSettled(47, level), nullptr);
    table_->playCardToOpenPile(tableCard(1));
    table_->deskIndex = 1;
    table_->dealDesk();
    step(300);
    ASSERT_NE(tableCard(4), nullptr);
    EXPECT_EQ(tableCard(4)->coverIds, std::vector<int>{3});
}

TEST_F(CardCountersTableTest, ACycleCounterThatEatsTheLastStockCardOffersMoreCards) {
    Level level;
    level.bottomNum = 2;
    level.desk = {Card(1, -200, 0, 3), Card(2, 0, 0, 5).with(R"(, "h": 1)"), Card(3, 200, 0, 7)};
    writeLevel(48, level);
    ASSERT_NE(open(48), nullptr);
    LayerGameHud* hud = LayerGameHud::create();
    scene_->addChild(hud);
    hud->addFiveButton = engine::create<ItemAddFiveButton>();
    hud->giveUpButton = engine::create<ItemGiveUpButton>();
    hud->addChild(hud->addFiveButton);
    hud->addChild(hud->giveUpButton);
    hud->addFiveButton->hide();
    hud->giveUpButton->hide();
    table_->setHud(hud);
    settleFully();
    ASSERT_EQ(table_->stock.size(), 1u);
    engine::RefPtr<NodeCard> last = table_->stock[0];

    table_->playCardToOpenPile(tableCard(1));
    EXPECT_TRUE(table_->stock.empty()) << "eaten at once: no draw can take it meanwhile";
    EXPECT_EQ(tableCard(2)->model.cycle, 1) << "restarted";
    step(29);
    EXPECT_FALSE(hud->addFiveButton->isShown());
    step(2);
    EXPECT_TRUE(hud->addFiveButton->isShown());
    EXPECT_TRUE(hud->giveUpButton->isShown());
    EXPECT_EQ(playsOf("RoRestri_sta_church"), 1u);
    step(95);
    EXPECT_EQ(last->getParent(), nullptr) << "fallen and gone";
}

TEST_F(CardCountersTableTest, ADrawWithACycleRunningOutEatsTheCardBehindTheDrawnOne) {
    Level level;
    level.bottomNum = 3;
    level.desk = {Card(2, 0, 0, 5).with(R"(, "h": 1)"), Card(3, 200, 0, 7)};
    ASSERT_NE(openSettled(49, level), nullptr);
    ASSERT_EQ(table_->stock.size(), 2u);
    NodeCard* next = table_->stock[0].get();
    engine::RefPtr<NodeCard> behind = table_->stock[1];
    table_->drawFromStock(false);
    EXPECT_TRUE(table_->stock.empty());
    step(20);
    EXPECT_EQ(table_->openPile.back().get(), next);
    EXPECT_NE(behind->getParent(), nullptr);
    step(120);
    EXPECT_EQ(behind->getParent(), nullptr);
}

TEST_F(CardCountersTableTest, HitsChangeTheCountersAtOnceAndSpendTheOpenCard) {
    Level level;
    level.bottomNum = 4;
    level.desk = {
        Card(1, -200, 0, 3).with(R"(, "b": 5)"),
        Card(5, -200, -40, 8).under({1}),
        Card(2, 0, 0, 5).with(R"(, "h": 3)"),
        Card(3, 200, 0, 7),
    };
    ASSERT_NE(openSettled(50, level), nullptr);
    ASSERT_EQ(table_->openPile.size(), 1u);
    engine::RefPtr<NodeCard> bomb(tableCard(1));
    NodeCard* under = tableCard(5);

    // The bomb card is defused at once: off the table, it ticks and takes taps no more;
    // the card under it is freed when the open card has reached it (0.3 s).
    table_->hitBomb(bomb.get());
    EXPECT_EQ(tableCard(1), nullptr);
    EXPECT_TRUE(table_->openPile.empty());
    EXPECT_EQ(under->coverIds, std::vector<int>{1});
    table_->hitBomb(bomb.get());
    EXPECT_EQ(table_->stock.size(), 3u) << "a second hit finds nothing to spend";
    step(18);
    EXPECT_TRUE(under->coverIds.empty());
    EXPECT_EQ(table_->stock.size(), 2u) << "the emptied pile is refilled";
    step(40);
    EXPECT_EQ(bomb->getParent(), nullptr);
    ASSERT_EQ(table_->openPile.size(), 1u);

    // The cycle counter is gone with the hit, not half a second later: the move right
    // after it ticks nothing and eats no stock card.
    NodeCard* cycle = tableCard(2);
    table_->hitCycleCard(cycle);
    EXPECT_EQ(cycle->model.cycle, 0);
    step(30);
    const std::size_t stock = table_->stock.size();
    cycle->model.cycle = 0;
    table_->playCardToOpenPile(tableCard(3));
    EXPECT_EQ(cycle->model.cycle, 0);
    EXPECT_EQ(table_->stock.size(), stock);

    // Ice goes with its hit as well.
    cycle->model.ice = 1;
    step(40);
    table_->hitIce(cycle);
    EXPECT_EQ(cycle->model.ice, 0);
    EXPECT_EQ(playsOf("RoRestri_dat_odr"), 1u);
}

TEST_F(CardCountersTableTest, SnowflakesFreezeAtOnceAndLockInputWhileTheFlakesFly) {
    Level level;
    level.desk = {
        Card(1, -300, 0, 3),
        Card(2, -100, 0, 5).with(R"(, "sf": 1)"),
        Card(3, 100, 0, 7),
        Card(4, 300, 0, 9).with(R"(, "st": 1)"),
    };
    ASSERT_NE(openSettled(51, level), nullptr);
    table_->playCardToOpenPile(tableCard(1));
    int frozen = 0;
    for (int id : {2, 3, 4}) {
        frozen += tableCard(id)->model.ice;
    }
    EXPECT_EQ(frozen, 2) << "two of the three candidates, at once";
    EXPECT_TRUE(LayerCardTable::isForbid);
    EXPECT_EQ(tableCard(4)->model.stoneHits, 2) << "the stone counter ran out on this move";
    EXPECT_EQ(playsOf("RoRestri_bro_searching"), 1u);

    // The first flake lands 1 s + 0.8 s after the move and frees input.
    step(107);
    EXPECT_TRUE(LayerCardTable::isForbid);
    step(2);
    EXPECT_FALSE(LayerCardTable::isForbid);
    EXPECT_EQ(playsOf("RoRestri_rea_cinema"), 1u) << "for the first flake only";
    step(60);
    for (int id : {2, 3, 4}) {
        NodeCard* card = tableCard(id);
        EXPECT_EQ(card->getOverlay(CardOverlay::Ice) != nullptr, card->model.ice == 1) << id;
    }
}

TEST_F(CardCountersTableTest, PlayedCardsCountDownTheFirstFreeTumblerOfTheirColour) {
    Level level;
    level.desk = {
        Card(1, -300, 0, 3).type(0),   Card(2, -200, 0, 4).type(2),
        Card(3, -100, 0, 5).type(1),   Card(4, 100, 0).with(R"(, "tu": 2)"), // red: an even count
        Card(5, 300, 0, 9).under({4}),
    };
    ASSERT_NE(openSettled(52, level), nullptr);
    engine::RefPtr<NodeCard> tumbler(tableCard(4));
    table_->playCardToOpenPile(tableCard(1));
    EXPECT_EQ(tumbler->model.tumbler, 1);
    EXPECT_EQ(playsOf("RoRestri_bin_newquay"), 1u) << "the card flies by way of the tumbler";
    step(40);
    // A black card passes it by; the next red one empties it, though its count is odd now.
    table_->playCardToOpenPile(tableCard(2));
    EXPECT_EQ(tumbler->model.tumbler, 1);
    step(40);
    table_->playCardToOpenPile(tableCard(3));
    EXPECT_EQ(tumbler->model.tumbler, 0);
    EXPECT_EQ(tableCard(4), nullptr) << "off the table at once";
    EXPECT_TRUE(tableCard(5)->coverIds.empty());
    step(119);
    EXPECT_NE(tumbler->getParent(), nullptr);
    step(2);
    EXPECT_EQ(tumbler->getParent(), nullptr);
}

TEST_F(CardCountersTableTest, NothingUnlocksInputOnceABombWentOffThisRound) {
    Level level;
    // The played card carries a timer; a bomb goes off on the same move.
    level.desk = {
        Card(1, -300, 0, 3).with(R"(, "ti": 600)"),
        Card(2, -100, 0, 5).with(R"(, "b": 1)"),
        Card(3, 100, 0, 7),
        Card(4, 300, 0, 9),
    };
    ASSERT_NE(openSettled(53, level), nullptr);
    ASSERT_GT(tableCard(1)->model.timer, 0);
    table_->playCardToOpenPile(tableCard(1));
    ASSERT_TRUE(table_->cardCounters().hasExploded());
    EXPECT_TRUE(LayerCardTable::isForbid);
    step(55); // the timer's spark has landed and turned a card wild
    EXPECT_EQ(tableCard(3)->model.type + tableCard(4)->model.type, 5);
    EXPECT_TRUE(LayerCardTable::isForbid);
    step(120);
    EXPECT_EQ(losses_, 1);
    EXPECT_TRUE(LayerCardTable::isForbid);
}

TEST_F(CardCountersTableTest, CardsBlownOffByACloudLeaveTheStarBarsTableCount) {
    Level level;
    level.desk = {
        Card(1, -300, 0, 3),
        Card(2, -100, 0).type(26).with(R"(, "sn": 1)"),
        Card(3, 100, 0, 7),
        Card(4, 300, 0, 9),
        Card(5, 300, -40, 2).under({4}),
        Card(6, 100, -40, 4).under({3, 4}),
    };
    ASSERT_NE(openSettled(54, level), nullptr);
    table_->playCardToOpenPile(tableCard(1));
    EXPECT_EQ(tableCard(2), nullptr);
    EXPECT_EQ(ItemStarBar::tableLeft, static_cast<int>(table_->tableCards.size()));
    EXPECT_EQ(table_->tableCards.size(), 1u);
}

TEST_F(CardCountersTableTest, WheatOnAWildIsNoObstacle) {
    Level level;
    level.desk = {
        Card(1, -100, 0).type(5).with(R"(, "l": 1)"),
        Card(2, 100, 0, 7).with(R"(, "l": 1)"),
        Card(3, 300, 0, 9),
    };
    ASSERT_NE(openSettled(55, level), nullptr);
    const std::size_t pile = table_->openPile.size();
    table_->onCardTapped(tableCard(1));
    EXPECT_EQ(tableCard(1), nullptr) << "the wild is played";
    step(60);
    EXPECT_EQ(table_->openPile.size(), pile + 1);
}

} // namespace
