// The free cards the guides and the rank choice look at, and stock cards that a key reward
// interrupts on their way in.

#include "cardgame/NodeCard.h"

#include "tests/cardgame/TableFixture.h"

#include <cmath>

namespace {

using namespace table_fixture;

class TableGuidesAndStockTest : public TableFixture {
protected:
    // Opens a fixture level past its deal, with input free.
    void play(const std::vector<Card>& desk, int bottomNum = 3) {
        Level l;
        l.desk = desk;
        l.bottomNum = bottomNum;
        writeLevel(300, l);
        ASSERT_NE(open(300), nullptr);
        settleFully();
    }
    void expectStockAtRest() const {
        for (std::size_t j = 0; j < table_->stock.size(); ++j) {
            const NodeCard* card = table_->stock[j].get();
            EXPECT_TRUE(card->settled) << j;
            EXPECT_EQ(card->getPosition(), LayerCardTable::posBL(static_cast<int>(j))) << j;
            EXPECT_FLOAT_EQ(card->getScale(), 1) << j;
            EXPECT_FLOAT_EQ(std::fmod(card->getRotation(), 360.0f), 0) << j;
        }
    }
};

TEST_F(TableGuidesAndStockTest, TheGuideFindersTakeTheFirstFreeCardOfTheirKind) {
    play({
        Card(1, -300, 0, 2).type(9).under({2}),          // a magnet, covered
        Card(2, -290, 20, 7), Card(3, -150, 0).type(10), // a key card, free
        Card(4, 0, 0, 3).with(R"(, "l": 2)"),   // a wheat count the tap does not treat as wheat
        Card(5, 150, 0, 5).with(R"(, "l": 1)"), // wheat
        Card(6, 300, 0, 6).type(9),             // a free magnet after the key card
    });
    EXPECT_EQ(table_->findMagnetCard(), tableCard(3)) << "a key card counts as well";
    EXPECT_EQ(table_->findWheatCard(), tableCard(5));
    EXPECT_EQ(table_->findBombCard(), nullptr);
}

TEST_F(TableGuidesAndStockTest, TheBombRanksTakeAnyDecidedRankTheExposedRanksOnlyAceToKing) {
    play({
        Card(1, -300, 0, -1).with(R"(, "b": 5)"), // the any-rank card, with a bomb
        Card(2, -150, 0, 9).with(R"(, "b": 4)"),
        Card(3, 0, 0, 4),
        Card(4, 150, 0, 1).with(R"(, "b": 6)").under({5}), // covered
        Card(5, 160, 20, 11),
    });
    ASSERT_EQ(tableCard(1)->model.rank, CardData::kAnyRank);
    EXPECT_EQ(table_->exposedBombRanks(), (std::vector<int>{9, CardData::kAnyRank}));
    EXPECT_EQ(table_->exposedSuitRanks(), (std::vector<int>{4, 9, 11}));
}

TEST_F(TableGuidesAndStockTest, StockCardsCutShortByAKeyRewardComeToRestAndKeepLiningUp) {
    play({Card(1, -200, 0, 4), Card(2, 200, 0, 8)}, 6);
    // One card jumps in and a streak card flies in; both are still on their way when a key
    // card's reward stops every old stock card, and the reward cards of a second key card
    // stop those of the first.
    table_->addOneStockCard();
    table_->addStreakRewardCards(1, false, table_->convertToWorldSpace(Vec2(0, 0)));
    step(20);
    table_->addKeyRewardCards();
    // A second key card while the first one's reward cards still wait in the middle.
    step(120);
    table_->addKeyRewardCards();
    step(300);
    ASSERT_FALSE(LayerCardTable::isForbid);
    expectStockAtRest();

    // Later draws slide every card behind the drawn one to its new place.
    table_->drawFromStock(false);
    step(60);
    table_->drawFromStock(false);
    step(60);
    expectStockAtRest();
}

} // namespace
