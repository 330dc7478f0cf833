#include "cardgame/LayerCardTable.h"

#include "cardgame/NodeKeyCard.h"
#include "cardgame/NodeNormalCard.h"
#include "economy/ItemCoinCounter.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/ActionTimeline.h"
#include "offers/OfferEndTime.h"
#include "offers/piggybank/LayerPiggyBank.h"
#include "tests/cardgame/TableFixture.h"

#include <cmath>
#include <map>

namespace {

using namespace table_fixture;

class LayerCardTableTest : public TableFixture {};

TEST_F(LayerCardTableTest, DealFliesEachCardFromItsStartPoseToItsPlace) {
    Level level;
    level.desk = {
        Card(1, 300, 100, 1).turned(10),
        Card(2, -60, 50, 2).dealtAt(2),
        Card(3, 0, 0, 3).turned(30).dealtAt(1).under({1}),
        Card(4, -600, -20, 4),
        Card(5, 50, -40, 5).dealtAt(-3),
    };
    writeLevel(5, level);
    ASSERT_NE(open(5), nullptr);
    ASSERT_EQ(table_->tableCards.size(), 5u);

    struct Pose {
        int id;
        Vec2 start;
        float skew;
        float rotation;
    };
    // Rotation r + (x / -30) * 5 in whole steps, within -90..90.
    const Pose poses[] = {
        {1, {60, 440}, -30, 10 - 50}, {2, {-12, 440}, 30, 0 + 10}, {3, {0, 440}, 0, 30},
        {4, {-120, 440}, 30, 90},     {5, {10, 440}, -30, -5},
    };
    for (const Pose& p : poses) {
        NodeCard* card = tableCard(p.id);
        ASSERT_NE(card, nullptr) << p.id;
        EXPECT_EQ(card->getPosition(), p.start) << p.id;
        EXPECT_FLOAT_EQ(card->getScaleX(), 0.8f) << p.id;
        EXPECT_FLOAT_EQ(card->getScaleY(), 1.2f) << p.id;
        EXPECT_FLOAT_EQ(card->getSkewX(), p.skew) << p.id;
        EXPECT_FLOAT_EQ(card->getSkewY(), p.skew) << p.id;
        EXPECT_FLOAT_EQ(card->getRotation(), p.rotation) << p.id;
        EXPECT_EQ(card->source, NodeCard::FromTable);
        EXPECT_EQ(card->getParent(), table_);
    }

    // Each card flies for 1.5 s after 0.18 s per deal step (a negative step waits nothing),
    // and arrives with its table pose.
    const std::pair<int, int> arrivals[] = {{1, 90}, {4, 90}, {5, 90}, {3, 90 + 11}, {2, 90 + 22}};
    std::map<int, int> arrived;
    for (int frame = 1; frame <= 120; ++frame) {
        step(1);
        for (const auto& card : table_->tableCards) {
            const Vec2 place(static_cast<float>(card->model.x), static_cast<float>(card->model.y));
            if (card->getPosition() == place && arrived.count(card->model.id) == 0) {
                arrived[card->model.id] = frame;
            }
        }
    }
    for (const auto& [id, frame] : arrivals) {
        EXPECT_EQ(arrived[id], frame) << "card " << id;
        const NodeCard* card = tableCard(id);
        EXPECT_FLOAT_EQ(card->getRotation(), static_cast<float>(card->model.rotation)) << id;
        EXPECT_FLOAT_EQ(card->getScaleX(), 1.0f) << id;
        EXPECT_FLOAT_EQ(card->getScaleY(), 1.0f) << id;
        EXPECT_FLOAT_EQ(card->getSkewX(), 0.0f) << id;
        EXPECT_FLOAT_EQ(card->getSkewY(), 0.0f) << id;
    }
}

TEST_F(LayerCardTableTest, PostDealStepsWaitForTheStockThenDrawAndUnlock) {
    Level level;
    level.bottomNum = 20;
    level.desk = {Card(1, -50, 0, 3), Card(2, 50, 0, 7)};
    writeLevel(6, level);
    ASSERT_NE(open(6), nullptr);
    ASSERT_FALSE(plays_.empty());
    EXPECT_EQ(plays_[0].file, "resolution/RoRestri_unm_room.ogg");
    const int dealSound = 0; // the first sound of the test

    ASSERT_EQ(table_->stock.size(), 20u);
    EXPECT_EQ(table_->stock[3]->getPosition(), Vec2(-94, -247));
    EXPECT_EQ(table_->stock[19]->getPosition(), Vec2(-204, -247));
    EXPECT_EQ(table_->stock[19]->source, NodeCard::FromStock);

    // The deal sound stops when the last card has flown in (1.5 s).
    step(89);
    EXPECT_EQ(engine::AudioEngine::getState(dealSound), engine::AudioEngine::AudioState::Playing);
    step(1);
    EXPECT_EQ(engine::AudioEngine::getState(dealSound), engine::AudioEngine::AudioState::Error);

    // With all cards dealt at once and 20 stock cards: 0.1 * 14 + 0.5 + 1.5 = 3.4 s.
    step(203 - 90);
    EXPECT_EQ(table_->stock.size(), 20u);
    EXPECT_EQ(playsOf("RoRestri_pro_object"), 0u);
    step(1);
    EXPECT_EQ(table_->stock.size(), 19u);
    EXPECT_EQ(playsOf("RoRestri_pro_object"), 1u);
    EXPECT_TRUE(table_->openPile.empty()) << "the drawn card lands 1/3 s later";
    EXPECT_TRUE(LayerCardTable::isForbid);
    step(20);
    ASSERT_EQ(table_->openPile.size(), 1u);
    EXPECT_EQ(table_->openPile[0]->getPosition(), Vec2(74, -247));

    // 0.3833 s after the first step the boosters run and the last of them unlocks input.
    step(1);
    EXPECT_TRUE(LayerCardTable::isForbid);
    step(3);
    EXPECT_FALSE(LayerCardTable::isForbid);
}

TEST_F(LayerCardTableTest, KeysLieOnTheUncoveredCardsOfEveryDeskButTheLast) {
    Level twoDesks;
    // Card 2 lies on card 1; cards 1 and 3 lie on nothing.
    twoDesks.desk = {Card(1, -100, 0, 1).under({2}), Card(2, -90, 0, 2), Card(3, 100, 0, 3)};
    twoDesks.spare = {{Card(1, 0, 0, 4)}};
    writeLevel(30, twoDesks);
    ASSERT_NE(open(30), nullptr);
    EXPECT_EQ(table_->keyCount, 2);
    EXPECT_TRUE(tableCard(1)->carriesKey);
    EXPECT_FALSE(tableCard(2)->carriesKey);
    EXPECT_TRUE(tableCard(3)->carriesKey);
    settle();
    const std::size_t stock = table_->stock.size();

    // The last desk carries none, and it opens with no draw of its own.
    table_->deskIndex = 1;
    table_->dealDesk();
    ASSERT_EQ(table_->tableCards.size(), 1u);
    EXPECT_EQ(table_->keyCount, 0);
    EXPECT_FALSE(table_->tableCards[0]->carriesKey);
    step(300);
    EXPECT_EQ(table_->stock.size(), stock);
    EXPECT_EQ(table_->openPile.size(), 1u);
    closeTable();

    Level oneDesk;
    oneDesk.desk = twoDesks.desk;
    writeLevel(31, oneDesk);
    ASSERT_NE(open(31), nullptr);
    EXPECT_EQ(table_->keyCount, 0);
    for (const auto& card : table_->tableCards) {
        EXPECT_FALSE(card->carriesKey) << card->model.id;
    }
}

TEST_F(LayerCardTableTest, AShortGameOnLevelOne) {
    Level level;
    level.desk = {
        Card(1, -100, 50, 4),                    // a Five
        Card(2, 100, 50, 9).type(2),             // a Ten
        Card(3, -100, -50).type(1).under({1}),   // undecided, under the Five
        Card(4, 200, -50, 3).turned(20).type(3), // a Four
    };
    writeLevel(1, level);
    ASSERT_NE(open(1), nullptr);
    NodeCard* five = tableCard(1);
    NodeCard* ten = tableCard(2);
    NodeCard* under = tableCard(3);
    NodeCard* four = tableCard(4);
    // A HUD whose widgets are not bound yet is passed over.
    LayerGameHud* hud = LayerGameHud::create();
    scene_->addChild(hud);
    table_->setHud(hud);

    // Nothing reacts during the deal.
    table_->onCardTapped(five);
    EXPECT_EQ(table_->tableCards.size(), 4u);
    settle();

    // The designed first draw of level 1: a Six.
    ASSERT_EQ(table_->openPile.size(), 1u);
    EXPECT_EQ(table_->openPile[0]->model.rank, 5);
    EXPECT_EQ(table_->stock.size(), 2u);

    // A Ten does not go on a Six: it shakes.
    plays_.clear();
    table_->onCardTapped(ten);
    EXPECT_EQ(playsOf("RoRestri_hug_grab"), 1u);
    // 3 left, 6 right, 6 left, 3 right in 0.18 s.
    float low = 100;
    float high = 100;
    for (int k = 0; k < 10; ++k) {
        step(1);
        low = std::min(low, ten->getPositionX());
        high = std::max(high, ten->getPositionX());
    }
    EXPECT_LT(low, 98);
    EXPECT_GE(low, 97);
    EXPECT_GT(high, 102);
    EXPECT_LE(high, 103);
    EXPECT_GT(std::abs(ten->getPositionX() - 100), 0.5f) << "back before 0.18 s";
    step(1);
    EXPECT_NEAR(ten->getPositionX(), 100, 1e-3);
    EXPECT_EQ(table_->openPile.size(), 1u);

    // The Five goes on the Six and frees the card under it, whose rank is decided now:
    // level 1 always helps, so it continues from one of the exposed ranks (Four, Ten).
    ASSERT_EQ(under->model.rank, -1);
    table_->onCardTapped(five);
    EXPECT_EQ(table_->openPile.back().get(), five);
    EXPECT_EQ(table_->tableCards.size(), 3u);
    EXPECT_EQ(ItemStarBar::tableLeft, 3);
    EXPECT_TRUE(five->busy);
    EXPECT_EQ(table_->streak, 1);
    EXPECT_EQ(table_->moves, 1);
    EXPECT_EQ(LayerCardTable::streakCoinsCount, 5);
    EXPECT_EQ(ItemStarBar::score, 50);
    EXPECT_TRUE(LayerCardTable::hasPlayed);
    EXPECT_TRUE(under->coverIds.empty());
    const std::vector<int> helpful = {2, 4, 8, 10};
    EXPECT_NE(std::find(helpful.begin(), helpful.end(), under->model.rank), helpful.end())
        << "rank " << under->model.rank;
    EXPECT_GE(under->model.type, 0);
    EXPECT_LE(under->model.type, 3);
    ASSERT_NE(under->getFaceTimeline(), nullptr);
    EXPECT_TRUE(under->getFaceTimeline()->isPlaying());
    EXPECT_EQ(under->getFaceTimeline()->getEndFrame(), 20);

    // The flight: a jump of 0.5 s with a whole turn, landing on the pile.
    step(15);
    EXPECT_GT(five->getPositionY(), -247.0f);
    step(15);
    EXPECT_EQ(five->getPosition(), Vec2(74, -247));
    EXPECT_FALSE(five->busy);
    EXPECT_FLOAT_EQ(five->getRotation(), 360);
    EXPECT_EQ(five->getLocalZOrder(), 2);
    EXPECT_FALSE(table_->openPile[0]->isVisible()) << "the Six lies under the Five";

    // The Four carries the streak on: the second card pays the second entry. It lies
    // right of the middle and turns the other way.
    table_->onCardTapped(four);
    EXPECT_EQ(table_->streak, 2);
    EXPECT_EQ(LayerCardTable::streakCoinsCount, 15);
    EXPECT_EQ(ItemStarBar::score, 130);
    step(30);
    EXPECT_EQ(four->getPosition(), Vec2(74, -247));
    EXPECT_FLOAT_EQ(four->getRotation(), -360);

    // A draw ends the streak; the card lands on the pile 1/3 s later.
    plays_.clear();
    NodeCard* next = table_->stock[0].get();
    table_->onCardTapped(table_->stock[1].get());
    EXPECT_EQ(playsOf("RoRestri_pro_object"), 1u);
    EXPECT_EQ(table_->streak, 0);
    EXPECT_EQ(table_->stock.size(), 1u);
    EXPECT_GE(next->model.rank, 0);
    EXPECT_LE(next->model.rank, 12);
    step(20);
    ASSERT_EQ(table_->openPile.size(), 4u);
    EXPECT_EQ(table_->openPile.back().get(), next);
    EXPECT_EQ(next->getPosition(), Vec2(74, -247));
    EXPECT_FALSE(four->isVisible());

    // The last stock card, then nothing more to draw.
    table_->onCardTapped(table_->stock[0].get());
    step(20);
    EXPECT_TRUE(table_->stock.empty());
    plays_.clear();
    table_->drawFromStock(false);
    step(20);
    EXPECT_EQ(table_->openPile.size(), 5u);
    EXPECT_TRUE(plays_.empty());
}

TEST_F(LayerCardTableTest, AKeyCardIsCollectedAndItsRewardCardsJumpIntoTheStock) {
    Level level;
    level.desk = {
        Card(1, -200, 0).type(10),             // a key card, free
        Card(2, 200, 0, 4),                    // lies on the second key card
        Card(3, 200, -40).type(10).under({2}), // a key card, covered
    };
    // Past the deal's second release of the lock, 2.3 s after the first.
    ASSERT_NE(openSettled(9, level), nullptr);
    engine::RefPtr<NodeCard> key(tableCard(1));
    const LayerCardTable::CardList before = table_->stock;
    plays_.clear();

    // A tap collects a key card that does not match: three or four new stock cards come
    // in from the middle while input is locked.
    table_->onCardTapped(key.get());
    EXPECT_TRUE(LayerCardTable::isForbid);
    EXPECT_EQ(tableCard(1), nullptr) << "taken at once: no second tap reaches it";
    EXPECT_EQ(dynamic_cast<NodeKeyCard*>(key.get())->getLocalZOrder(), 60);
    const std::size_t added = table_->stock.size() - before.size();
    ASSERT_TRUE(added == 3 || added == 4) << added;
    for (const auto& card : table_->stock) {
        if (std::find(before.begin(), before.end(), card.get()) == before.end()) {
            EXPECT_EQ(card->getPosition(), Vec2(0, 0));
            EXPECT_FLOAT_EQ(card->getScale(), 0);
            EXPECT_EQ(card->source, NodeCard::FromStock);
        }
    }
    step(30);
    EXPECT_EQ(key->getParent(), table_) << "its collect animation still runs";

    // The first new card lands 2.3 + 0.5 + 0.7 s after the tap and frees input; the last
    // one 0.1 s later for each card before it. Every card of the stock ends at its place.
    step(209 - 30);
    EXPECT_TRUE(LayerCardTable::isForbid);
    step(2);
    EXPECT_FALSE(LayerCardTable::isForbid);
    step(20);
    for (std::size_t j = 0; j < table_->stock.size(); ++j) {
        EXPECT_EQ(table_->stock[j]->getPosition(), LayerCardTable::posBL(static_cast<int>(j))) << j;
        EXPECT_FLOAT_EQ(table_->stock[j]->getScale(), 1) << j;
    }
    EXPECT_EQ(key->getParent(), nullptr) << "gone 2.1833 s after its lift";
    EXPECT_EQ(playsOf("RoRestri_cou_calendar"), added);
    EXPECT_EQ(playsOf("RoRestri_ent_battery"), added);

    // A key card that becomes free is collected without a tap.
    const std::size_t stock = table_->stock.size();
    table_->playCardToOpenPile(tableCard(2));
    EXPECT_TRUE(LayerCardTable::isForbid);
    EXPECT_GE(table_->stock.size(), stock + 3);
    step(30);
    EXPECT_TRUE(table_->tableCards.empty());
}

TEST_F(LayerCardTableTest, LevelTwoDrawsAKingThenAnEight) {
    Level level;
    level.bottomNum = 2;
    level.desk = {Card(1, 0, 0, 0)};
    writeLevel(2, level);
    ASSERT_NE(open(2), nullptr);
    settle();
    ASSERT_EQ(table_->openPile.size(), 1u);
    EXPECT_EQ(table_->openPile[0]->model.rank, 12) << "two cards in the stock";
    table_->onCardTapped(table_->stock[0].get());
    step(20);
    ASSERT_EQ(table_->openPile.size(), 2u);
    EXPECT_EQ(table_->openPile[1]->model.rank, 7) << "the last card in the stock";
}

TEST_F(LayerCardTableTest, TheShippedFirstLevelsOpenWithTheirDesignedDraws) {
    // Ranks from 0 (Ace): level 1 opens on a Six, level 2 on a King, level 3 on a Ten,
    // levels 11 and 23 on a Two.
    const struct {
        int level;
        int rank;
    } cases[] = {{1, 5}, {2, 12}, {3, 9}, {11, 1}, {23, 1}};
    for (const auto& c : cases) {
        ASSERT_NE(open(c.level), nullptr) << "level " << c.level;
        settle();
        ASSERT_EQ(table_->openPile.size(), 1u) << "level " << c.level;
        EXPECT_EQ(table_->openPile[0]->model.rank, c.rank) << "level " << c.level;
        closeTable();
        LayerCardTable::isForbid = true;
    }
}

TEST_F(LayerCardTableTest, AMissingLevelFileStartsNothing) {
    // The tables of a level read before stay, but no round is dealt on them.
    Level level;
    level.desk = {Card(1, 0, 0, 3)};
    writeLevel(5, level);
    ASSERT_TRUE(LevelData::readLevel(5));
    engine::FileUtils::getInstance()->setSearchPaths({dir_.string()}); // no shipped levels
    logs_.clear();
    plays_.clear();
    const std::size_t children = scene_->getChildrenCount();

    EXPECT_EQ(open(7), nullptr);
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("journalist/voronoi7.data"), std::string::npos) << logs_[0];
    EXPECT_EQ(LayerCardTable::getInstance(), nullptr);
    EXPECT_TRUE(plays_.empty());
    EXPECT_EQ(scene_->getChildrenCount(), children);
    EXPECT_TRUE(host_.sent.empty());
}

TEST_F(LayerCardTableTest, EachStartIsCountedAndARestartDealsAgain) {
    Level level;
    level.bottomNum = 4;
    level.desk = {Card(1, -50, 0, 3), Card(2, 50, 0, 8)};
    writeLevel(25, level);
    ASSERT_NE(open(25), nullptr);
    EXPECT_EQ(LayerCardTable::getInstance(), table_);
    EXPECT_EQ(getIntSetting("level_play_times", 0), 1);
    EXPECT_EQ(table_->playTimes, 1);
    EXPECT_FLOAT_EQ(table_->difficultyPercent, 44.375f);
    EXPECT_EQ(host_.events,
              (std::vector<std::pair<std::string, std::string>>{{"enter_play_times0", "025@1"}}));
    EXPECT_EQ(host_.sent, std::vector<int>{201});
    settle();
    table_->onCardTapped(table_->stock[0].get());
    step(20);
    ASSERT_EQ(table_->openPile.size(), 2u);
    engine::RefPtr<NodeCard> oldCard = table_->tableCards[0];

    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    EXPECT_TRUE(LayerCardTable::isForbid);
    EXPECT_FALSE(LayerCardTable::hasPlayed);
    EXPECT_TRUE(table_->openPile.empty());
    EXPECT_EQ(table_->stock.size(), 4u);
    EXPECT_EQ(table_->tableCards.size(), 2u);
    EXPECT_EQ(oldCard->getParent(), nullptr);
    EXPECT_EQ(getIntSetting("level_play_times", 0), 2);
    EXPECT_FLOAT_EQ(table_->difficultyPercent, 49.375f);
    ASSERT_EQ(host_.events.size(), 2u);
    EXPECT_EQ(host_.events[1],
              std::make_pair(std::string("enter_play_times0"), std::string("025@2")));
    settle();
    EXPECT_EQ(table_->openPile.size(), 1u);

    // The layer stops listening when it goes.
    closeTable();
    EXPECT_EQ(LayerCardTable::getInstance(), nullptr);
    engine::NotificationCenter::getInstance()->postNotification("restart_game");

    // From level 500 on no start event goes out; the tries are still counted.
    setIntSetting("level_play_times", 0);
    host_.events.clear();
    writeLevel(500, level);
    ASSERT_NE(open(500), nullptr);
    EXPECT_TRUE(host_.events.empty());
    EXPECT_EQ(getIntSetting("level_play_times", 0), 1);
}

TEST_F(LayerCardTableTest, TheFactoryMendsRecordsAndARestartDealsThemAgain) {
    Level level;
    level.desk = {
        Card(4, 0, 0, 6).type(4),
        Card(5, 100, 0).type(30).with(R"(, "special": {"inversedUp": 20})"),
        Card(6, 200, 0).type(31),
        Card(7, 300, 0, 20).type(2),
        Card(9, 300, -100, -1).type(3),
    };
    writeLevel(12, level);
    ASSERT_NE(open(12), nullptr);
    ASSERT_EQ(table_->tableCards.size(), 5u);
    EXPECT_EQ(logsContaining("no card kind has type 4"), 1u);

    // The fixes are written into the level's records, so a restart deals them again.
    const std::vector<CardData>& records = LevelData::cards;
    EXPECT_GE(records[0].type, 0);
    EXPECT_LE(records[0].type, 3);
    EXPECT_EQ(records[0].rank, 6);
    ASSERT_EQ(records[1].faceCodes.size(), 2u);
    EXPECT_EQ(records[1].faceCodes[0], 20);
    EXPECT_EQ(records[2].hidden, 1);
    EXPECT_EQ(records[3].rank, -1);
    EXPECT_EQ(records[4].rank, 100);
    const std::vector<int32_t> faces = records[1].faceCodes;

    logs_.clear();
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    EXPECT_EQ(LevelData::cards[1].faceCodes, faces);
    EXPECT_EQ(logsContaining("no card kind"), 0u) << "logged once per level";
}

// --- Desks and the win ---

// Takes every card off the table, as the last moves would.
void clearTable(LayerCardTable* table) {
    const LayerCardTable::CardList cards = table->tableCards;
    for (const auto& card : cards) {
        table->removeFromTable(card.get());
        card->removeFromParent();
    }
}

std::size_t popupsOn(const engine::Node* parent) {
    const auto& children = parent->getChildren();
    return static_cast<std::size_t>(std::count_if(children.begin(), children.end(), [](auto* c) {
        return c->getName() == "LayerLevelComplete";
    }));
}

TEST_F(LayerCardTableTest, EachDeskAdvancesOnceAndTheLastFliesTheStockOff) {
    Level level;
    level.bottomNum = 8;
    level.desk = {Card(1, -100, 0, 3)};
    level.spare = {{Card(1, 0, 0, 4), Card(2, 100, 0, 5)}};
    level.more = R"(, "bottomCardRewardScores": [100, 200], "bottomCardRewardCoins": [7])";
    writeLevel(40, level);
    ASSERT_NE(open(40), nullptr);
    settle();
    ASSERT_EQ(table_->keyCount, 1);

    // The move and the key's delayed check both find desk 0 empty: the next desk comes
    // once, 2 s later for the key flights.
    clearTable(table_);
    table_->onDeskCleared();
    table_->onDeskCleared();
    step(119);
    EXPECT_TRUE(table_->tableCards.empty());
    EXPECT_EQ(table_->deskIndex, 0);
    step(1);
    EXPECT_EQ(table_->deskIndex, 1);
    ASSERT_EQ(table_->tableCards.size(), 2u);
    EXPECT_EQ(table_->keyCount, 0) << "the last desk has no key marks";
    const NodeCard* first = table_->tableCards[0].get();
    table_->onDeskCleared();
    step(300);
    EXPECT_EQ(table_->deskIndex, 1);
    ASSERT_EQ(table_->tableCards.size(), 2u);
    EXPECT_EQ(table_->tableCards[0].get(), first) << "dealt once";
    ASSERT_EQ(table_->stock.size(), 7u);
    EXPECT_FALSE(table_->hasWinStarted());

    // The last desk empty with a streak of 5: the win starts at once, locks input and
    // counts the stock; every card pays the last score entry and 7 coins.
    plays_.clear();
    ItemStarBar::score = 1000;
    const int coins = ItemCoinCounter::coins();
    table_->streak = 5;
    table_->stock[3]->setRotation(12);
    clearTable(table_);
    table_->onDeskCleared();
    EXPECT_TRUE(table_->hasWinStarted());
    EXPECT_TRUE(LayerCardTable::isForbid);
    EXPECT_EQ(ItemStarBar::leftCardsCount, 7);
    EXPECT_EQ(playsOf("RoRestri_uni_short"), 1u);
    for (int i = 0; i < 7; ++i) {
        const NodeCard* card = table_->stock[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(card->getPosition(), LayerCardTable::posBL(i)) << i;
        EXPECT_FLOAT_EQ(card->getRotation(), 0) << i;
    }
    // A second check, or a second start, changes nothing.
    table_->onDeskCleared();
    table_->flyOffStockCards();
    EXPECT_EQ(playsOf("RoRestri_uni_short"), 1u);

    // Card i takes off 0.3 + 0.3 i s after the win (the last at 2.1 s), moves 39 to the
    // right in 0.5 s and then pays.
    step(17);
    EXPECT_EQ(playsOf("RoRestri_mob_hi"), 0u);
    step(2);
    EXPECT_EQ(playsOf("RoRestri_mob_hi"), 1u);
    step(125 - 19);
    EXPECT_EQ(playsOf("RoRestri_mob_hi"), 6u);
    step(2);
    EXPECT_EQ(playsOf("RoRestri_mob_hi"), 7u);
    EXPECT_EQ(ItemStarBar::score, 1000 + 5 * 200) << "five have paid, the last at 2.0 s";
    EXPECT_EQ(table_->stock[0]->getPosition(), LayerCardTable::posBL(0) + Vec2(39, 0));
    EXPECT_EQ(popupsOn(scene_), 0u);
    step(156 - 127 + 1);
    EXPECT_EQ(ItemStarBar::score, 1000 + 7 * 200);
    EXPECT_EQ(ItemCoinCounter::coins(), coins + 7 * 7 + 100) << "seven cards and the level";
    EXPECT_EQ(playsOf("RoRestri_get_independent"), 1u);
    EXPECT_EQ(popupsOn(scene_), 1u) << "the level-complete popup is on the play layer's parent";

    // Any later call adds no second popup.
    table_->showLevelComplete();
    table_->checkPiggyThenWin();
    step(300);
    EXPECT_EQ(popupsOn(scene_), 1u);
    EXPECT_EQ(playsOf("RoRestri_get_independent"), 1u);
    EXPECT_EQ(ItemStarBar::score, 1000 + 7 * 200);
    EXPECT_TRUE(LayerCardTable::isForbid) << "the level ends locked";
}

TEST_F(LayerCardTableTest, AWinWithAnEmptyStockHandsOverAtOnce) {
    Level level;
    level.bottomNum = 1; // drawn by the deal
    level.desk = {Card(1, 0, 0, 3)};
    writeLevel(41, level);
    ASSERT_NE(open(41), nullptr);
    settle();
    ASSERT_TRUE(table_->stock.empty());
    ItemStarBar::leftCardsCount = 9;
    plays_.clear();
    clearTable(table_);
    table_->onDeskCleared();
    EXPECT_EQ(ItemStarBar::leftCardsCount, 0);
    EXPECT_EQ(popupsOn(scene_), 1u);
    EXPECT_EQ(playsOf("RoRestri_mob_hi"), 0u);
    EXPECT_EQ(playsOf("RoRestri_get_independent"), 0u);
}

TEST_F(LayerCardTableTest, ARestartDuringTheKeyWaitStartsOverFromDeskZero) {
    Level level;
    level.desk = {Card(1, -100, 0, 3)};
    level.spare = {{Card(1, 0, 0, 4)}};
    writeLevel(42, level);
    ASSERT_NE(open(42), nullptr);
    settle();
    clearTable(table_);
    table_->onDeskCleared();
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    step(300);
    EXPECT_EQ(table_->deskIndex, 0) << "the pending deal of desk 1 went with the old round";
    ASSERT_EQ(table_->tableCards.size(), 1u);

    // The new round's desk 0 is handled again.
    settle();
    clearTable(table_);
    table_->onDeskCleared();
    step(121);
    EXPECT_EQ(table_->deskIndex, 1);
}

TEST(StockCardScore, TakesTheStreaksEntryTheLastBeyondTheEndAndZeroWhenEmpty) {
    struct Case {
        std::vector<int> scores;
        int streak;
        int expected;
    };
    const Case cases[] = {
        {{}, 0, 0},           {{}, 4, 0},           {{100, 200}, 0, 100},
        {{100, 200}, 1, 200}, {{100, 200}, 5, 200}, {{1000, 1200, 1400}, 2, 1400},
    };
    for (const Case& c : cases) {
        LevelData::bottomCardRewardScores = c.scores;
        EXPECT_EQ(LayerCardTable::stockCardScore(c.streak), c.expected)
            << c.scores.size() << " entries, streak " << c.streak;
    }
    LevelData::bottomCardRewardScores.clear();
}

TEST_F(LayerCardTableTest, TheWinWaitsForThePiggyBanksPopupOnlyWhileTheBankTakesCoins) {
    OfferEndTime::forgetAll();
    Level level;
    level.bottomNum = 1;
    level.desk = {Card(1, 0, 0, 3)};
    writeLevel(45, level);
    ASSERT_NE(open(45), nullptr);
    settle();
    ASSERT_GE(LayerPiggyBank::secondsLeft(), 1) << "a bank window runs from level 25";
    // The bank's saved-coins popup is up: it hands the win on when it closes.
    scene_->addChild(engine::Node::create(), 3, "LayerPiggyCoinsSaved");
    clearTable(table_);
    table_->onDeskCleared();
    EXPECT_EQ(popupsOn(scene_), 0u);

    // A full bank takes no coins: the level-complete popup comes at once.
    setIntSetting(LayerPiggyBank::kCoinsKey, LayerPiggyBank::fullCoinsCount);
    table_->checkPiggyThenWin();
    EXPECT_EQ(popupsOn(scene_), 1u);
    OfferEndTime::forgetAll();
}

} // namespace
