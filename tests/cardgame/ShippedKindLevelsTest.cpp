// The shipped levels that bring in the special kinds and obstacles, dealt and played on
// the shipped asset tree: every kind arrives as its own class, and tapping whatever is free
// and drawing when nothing moves (buying five more when the stock runs out) clears the first
// desk through every rule they use (the next desk is dealt, or the win begins), without a
// missing asset.

#include "cardgame/NodeNormalCard.h"
#include "tests/cardgame/TableFixture.h"

#include <map>
#include <set>
#include <typeinfo>

namespace {

using namespace table_fixture;

class ShippedKindLevelsTest : public TableFixture {};

TEST_F(ShippedKindLevelsTest, EachLevelDealsItsKindsAndPlaysThrough) {
    const std::map<int, std::set<int>> kinds = {
        {81, {21, 22}},        {101, {8}},         {102, {23}},
        {103, {6, 7}},         {104, {5, 24, 25}}, {105, {10}},
        {106, {31}},           {107, {29}},        {111, {8, 9, 21, 22, 23}},
        {112, {5, 7, 24, 31}}, {601, {9}},
    };
    for (int n : {23, 81, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 601}) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_NE(open(n), nullptr);
        std::set<int> dealt;
        for (const auto& card : table_->tableCards) {
            dealt.insert(card->model.hidden == 1 ? 31 : card->model.type);
            const bool plain = typeid(*card) == typeid(NodeNormalCard);
            EXPECT_EQ(plain, card->model.type <= 3 || card->model.type == 31)
                << "card " << card->model.id << " of type " << card->model.type;
        }
        if (kinds.count(n) != 0) {
            for (int kind : kinds.at(n)) {
                EXPECT_EQ(dealt.count(kind), 1u) << "kind " << kind;
            }
        }
        settleFully();
        const std::size_t start = table_->tableCards.size();
        const unsigned firstDesk = table_->removals.desk();
        const auto firstDeskOn = [&] { return table_->removals.desk() == firstDesk; };
        for (int round = 0; round < 120 && firstDeskOn() && !table_->removals.isCleared();
             ++round) {
            const std::size_t before = table_->tableCards.size() + table_->openPile.size();
            const LayerCardTable::CardList cards = table_->tableCards;
            for (const auto& card : cards) {
                if (!LayerCardTable::isForbid && card->coverIds.empty()) {
                    table_->onCardTapped(card.get());
                }
            }
            step(40);
            if (table_->tableCards.size() + table_->openPile.size() == before) {
                if (table_->stock.empty()) {
                    table_->addStockCards(5, 0);
                    step(30);
                }
                if (!LayerCardTable::isForbid && !table_->stock.empty()) {
                    table_->onCardTapped(table_->stock.front().get());
                }
                step(30);
            }
        }
        step(400);
        // Cleared: the next desk is dealt, or on a level of one desk the win has begun.
        EXPECT_TRUE(!firstDeskOn() || (table_->tableCards.empty() && table_->removals.isCleared()))
            << table_->tableCards.size() << " of " << start << " cards left";
        closeTable();
    }
    EXPECT_EQ(logsContaining("missing "), 0u) << allLogs();
}

} // namespace
