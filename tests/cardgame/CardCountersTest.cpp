/*
 * Runs CardCounters against an in-memory table and compares the counters, the events it returns
 * and the lists of cards that left. FakeTable plays the table's part: CardCounters asks it for the
 * cards, for random numbers and for stock cards, and tells it which cards to remove. The
 * row-driven test sets fields on one card, fires a single moment through apply and compares the
 * fields listed in kCounters. The later tests build larger layouts or repeat calls, where card
 * order, covers and what CardCounters remembers between calls decide the result.
 */
#include "cardgame/CardCounters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A table of plain records: cards keep their place (the key) when they leave.
class FakeTable : public CounterTable {
public:
    // The covers list holds the ids of the cards lying on this one, so an empty list means the
    // card is free. Clearing onTable is enough to take a record out of play, because cards() skips
    // it from then on.
    struct Card {
        CardData model;
        std::vector<int> covers;
        int cycleStart = 0;
        bool secondFace = false;
        CounterClass kind = CounterClass::Plain;
        bool onTable = true;
    };

    // add() returns a reference into this vector and cards() hands out pointers into it, so the
    // storage must not move while a test holds them. Room for 32 records is set aside up front; a
    // 33rd could reallocate and leave those references dangling.
    FakeTable() { cards_.reserve(32); }

    // A new card starts as an ordinary suit card, rank 4 of suit 0, so a test sets just the fields
    // it is about. The ids in covers need not exist yet: card 1 may name card 2 before card 2 is
    // added.
    Card& add(int id, CounterClass kind = CounterClass::Plain, std::vector<int> covers = {}) {
        Card card;
        card.model.id = id;
        card.model.rank = 4;
        card.model.type = 0;
        card.kind = kind;
        card.covers = std::move(covers);
        cards_.push_back(card);
        return cards_.back();
    }
    // Searches by id, not by key: if card 9 was added first, at(9) is the record with key 0. The
    // id must have been added, since the result is dereferenced at once. Cards that have left the
    // table are still found, which lets a test read their final counters.
    Card& at(int id) {
        return *std::find_if(cards_.begin(), cards_.end(),
                             [id](const Card& c) { return c.model.id == id; });
    }
    std::vector<int> idsOnTable() const {
        std::vector<int> ids;
        for (const Card& c : cards_) {
            if (c.onTable) {
                ids.push_back(c.model.id);
            }
        }
        return ids;
    }

    std::vector<CounterCard> cards() override {
        std::vector<CounterCard> out;
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            Card& c = cards_[i];
            if (c.onTable) {
                // The entry points into the record, so a tick changes the card the test is looking
                // at. The key is the index in cards_, not in the returned list: once card 1 has
                // left, card 2 comes first here but keeps key 1.
                out.push_back({&c.model, &c.covers, &c.cycleStart, &c.secondFace, c.kind,
                               static_cast<int>(i)});
            }
        }
        return out;
    }
    void removeFromTable(int key) override {
        Card& gone = cards_[static_cast<std::size_t>(key)];
        gone.onTable = false;
        for (Card& c : cards_) {
            // Dropping the id from the covers lists is what frees the cards underneath. It has to
            // come before the collecting loop below, which looks for empty lists.
            std::erase(c.covers, gone.model.id);
        }
        removed.push_back(gone.model.id);
        // A freed number or key card is collected at once, as the play layer does.
        for (Card& c : cards_) {
            if (c.onTable && c.covers.empty() &&
                std::find(collectedWhenFreed.begin(), collectedWhenFreed.end(), c.model.id) !=
                    collectedWhenFreed.end()) {
                // A card collected here goes into neither removed nor takenOff, so those two lists
                // hold just what CardCounters itself asked for.
                c.onTable = false;
            }
        }
    }
    bool isOnTable(int key) const override { return cards_[static_cast<std::size_t>(key)].onTable; }
    // Unlike removeFromTable, this leaves the covers lists alone: a card lying under the one taken
    // off still counts as covered. The separate takenOff list lets a test tell the two ways of
    // leaving apart.
    void takeOffTable(int key) override {
        Card& gone = cards_[static_cast<std::size_t>(key)];
        gone.onTable = false;
        takenOff.push_back(gone.model.id);
    }
    bool takeStockTop() override {
        if (stock == 0) {
            return false;
        }
        --stock;
        return true;
    }
    long random() override {
        // Plays the scripted numbers in order and starts over at the end; with no script each draw
        // gives 0. The drawn counter goes up in both cases, so a test can check how many numbers
        // were used.
        const long r = randoms.empty() ? 0 : randoms[drawn % randoms.size()];
        ++drawn;
        return r;
    }

    std::vector<Card> cards_;
    int stock = 5;
    std::vector<long> randoms;
    std::size_t drawn = 0;
    std::vector<int> removed;
    std::vector<int> takenOff;
    std::vector<int> collectedWhenFreed;
};

// Draw and DrawLanded are separate because the counters differ in which one they tick on: a cycle
// counter goes down on Draw, a bomb on DrawLanded. The three Hit moments act on card 1 directly
// and need no table.
enum class Moment {
    Move,
    Draw,
    DrawLanded,
    DrawLandedOnEmptyPile,
    Undo,
    HitIce,
    HitStone,
    HitCycle
};

using Field = int CardData::*;
using Values = std::vector<std::pair<Field, int>>;

// One row of the counter test. An empty `after` is a full expectation too: the moment must change
// none of the compared fields.
struct Case {
    const char* name;
    CounterClass kind;
    bool covered;
    Values before;
    Moment moment;
    Values after; // the fields named; every other counter stays as it was
};

// The table must hold card 1, which is looked up before the switch even for moments that act on
// the whole table. Whatever the calls return is dropped here; tests that need the events call
// CardCounters themselves.
void apply(CardCounters& counters, FakeTable& table, Moment moment) {
    FakeTable::Card& card = table.at(1);
    switch (moment) {
    case Moment::Move:
        counters.afterMove(table);
        break;
    case Moment::Draw:
        counters.afterDraw(table);
        break;
    case Moment::DrawLanded:
        // The flag tells whether the pile was empty before this draw. With false a bomb at 3 goes
        // to 2; with true, the first draw of the level, it stays at 3.
        counters.afterDrawLanded(table, false);
        break;
    case Moment::DrawLandedOnEmptyPile:
        counters.afterDrawLanded(table, true);
        break;
    case Moment::Undo:
        counters.afterUndo(table);
        break;
    case Moment::HitIce:
        CardCounters::removeIce(card.model);
        break;
    case Moment::HitStone:
        CardCounters::hitStone(card.model);
        break;
    case Moment::HitCycle:
        CardCounters::clearCycle(card.model, card.cycleStart);
        break;
    }
}

// The fields compared after each row. A field missing here is never checked, not even when a row
// names it in `after`, so a new counter has to be added to this list as well as to the rows.
const Field kCounters[] = {&CardData::rank,       &CardData::type,      &CardData::bomb,
                           &CardData::sandglass,  &CardData::snowflake, &CardData::cloud,
                           &CardData::stoneTicks, &CardData::stoneHits, &CardData::rankStep,
                           &CardData::ice,        &CardData::cycle,     &CardData::tumbler};

const CounterClass P = CounterClass::Plain;
const CounterClass O = CounterClass::Other;
const CounterClass C = CounterClass::Cloud;

// Ranks run from 0 (Ace) to 12 (King) and wrap at 13: a step of 3 from rank 11 gives 14 - 13 = 1,
// while a step of 2 means one down, so 0 becomes 12. Rank 100 lies outside that range and is left
// as it is. In "cycle restarts" the counter starts at 1, runs out and is set back to 1 within the
// same move, which is why its `after` is empty.
const Case kCases[] = {
    // Bombs: a free plain card, on moves and on draws that land on a card.
    {"bomb, move", P, false, {{&CardData::bomb, 3}}, Moment::Move, {{&CardData::bomb, 2}}},
    {"bomb, draw before it lands", P, false, {{&CardData::bomb, 3}}, Moment::Draw, {}},
    {"bomb, draw lands",
     P,
     false,
     {{&CardData::bomb, 3}},
     Moment::DrawLanded,
     {{&CardData::bomb, 2}}},
    {"bomb, first draw of the level",
     P,
     false,
     {{&CardData::bomb, 3}},
     Moment::DrawLandedOnEmptyPile,
     {}},
    {"bomb, undo", P, false, {{&CardData::bomb, 3}}, Moment::Undo, {}},
    {"bomb, covered", P, true, {{&CardData::bomb, 3}}, Moment::Move, {}},
    {"bomb on another kind", O, false, {{&CardData::bomb, 3}}, Moment::Move, {}},
    {"bomb, a hit elsewhere",
     P,
     false,
     {{&CardData::bomb, 3}, {&CardData::ice, 1}},
     Moment::HitIce,
     {{&CardData::ice, 0}}},
    // Rank steps: 1 up, 2 down, Kings and Aces wrap; plain cards only.
    {"rank step down from an Ace",
     P,
     false,
     {{&CardData::rankStep, 2}, {&CardData::rank, 0}},
     Moment::Move,
     {{&CardData::rank, 12}}},
    {"rank step up from a King",
     P,
     false,
     {{&CardData::rankStep, 1}, {&CardData::rank, 12}},
     Moment::Move,
     {{&CardData::rank, 0}}},
    {"rank step of 3",
     P,
     false,
     {{&CardData::rankStep, 3}, {&CardData::rank, 11}},
     Moment::DrawLanded,
     {{&CardData::rank, 1}}},
    {"rank step, any-rank card",
     P,
     false,
     {{&CardData::rankStep, 1}, {&CardData::rank, 100}},
     Moment::Move,
     {}},
    {"rank step, covered", P, true, {{&CardData::rankStep, 1}}, Moment::Move, {}},
    {"rank step on another kind", O, false, {{&CardData::rankStep, 1}}, Moment::Move, {}},
    // Sandglasses: free cards of any kind, moves only.
    {"sandglass, move",
     P,
     false,
     {{&CardData::sandglass, 2}},
     Moment::Move,
     {{&CardData::sandglass, 1}}},
    {"sandglass on another kind",
     O,
     false,
     {{&CardData::sandglass, 2}},
     Moment::Move,
     {{&CardData::sandglass, 1}}},
    {"sandglass, covered", P, true, {{&CardData::sandglass, 2}}, Moment::Move, {}},
    {"sandglass, draw", P, false, {{&CardData::sandglass, 2}}, Moment::DrawLanded, {}},
    // Snowflakes tick while covered too.
    {"snowflake, covered",
     P,
     true,
     {{&CardData::snowflake, 2}},
     Moment::Move,
     {{&CardData::snowflake, 1}}},
    {"snowflake, draw", P, false, {{&CardData::snowflake, 2}}, Moment::Draw, {}},
    // Clouds: free cloud cards only.
    {"cloud, move",
     C,
     false,
     {{&CardData::cloud, 3}, {&CardData::type, 26}},
     Moment::Move,
     {{&CardData::cloud, 2}}},
    {"cloud, covered", C, true, {{&CardData::cloud, 3}, {&CardData::type, 26}}, Moment::Move, {}},
    {"cloud on a plain card", P, false, {{&CardData::cloud, 3}}, Moment::Move, {}},
    // Stone counters: free plain cards, moves only; at 0 the card needs two hits.
    {"stone, move",
     P,
     false,
     {{&CardData::stoneTicks, 2}},
     Moment::Move,
     {{&CardData::stoneTicks, 1}}},
    {"stone turns",
     P,
     false,
     {{&CardData::stoneTicks, 1}},
     Moment::Move,
     {{&CardData::stoneTicks, 0}, {&CardData::stoneHits, 2}}},
    {"stone, draw", P, false, {{&CardData::stoneTicks, 2}}, Moment::DrawLanded, {}},
    {"stone on another kind", O, false, {{&CardData::stoneTicks, 2}}, Moment::Move, {}},
    {"stone hit",
     P,
     false,
     {{&CardData::stoneHits, 2}},
     Moment::HitStone,
     {{&CardData::stoneHits, 1}}},
    {"stone hit, none left", P, false, {}, Moment::HitStone, {}},
    // Cycle counters: free cards of any kind, on moves and draws; they restart.
    {"cycle, move", P, false, {{&CardData::cycle, 2}}, Moment::Move, {{&CardData::cycle, 1}}},
    {"cycle, draw", O, false, {{&CardData::cycle, 2}}, Moment::Draw, {{&CardData::cycle, 1}}},
    {"cycle restarts", P, false, {{&CardData::cycle, 1}}, Moment::Move, {}},
    {"cycle, covered", P, true, {{&CardData::cycle, 2}}, Moment::Move, {}},
    {"cycle, undo", P, false, {{&CardData::cycle, 2}}, Moment::Undo, {}},
    {"cycle hit",
     P,
     false,
     {{&CardData::cycle, 2}, {&CardData::bomb, 4}},
     Moment::HitCycle,
     {{&CardData::cycle, 0}}},
    {"ice hit",
     P,
     false,
     {{&CardData::ice, 1}, {&CardData::cycle, 2}},
     Moment::HitIce,
     {{&CardData::ice, 0}}},
};

TEST(CardCountersTest, EachCounterTicksAtItsMomentsOnItsCards) {
    for (const Case& c : kCases) {
        FakeTable table;
        // With no stock, the row whose cycle counter runs out has nothing to eat, and its counter
        // must restart all the same.
        table.stock = 0;
        FakeTable::Card& card = table.add(1, c.kind);
        if (c.covered) {
            table.add(2);
            // The reference from add() is still good after the second add() thanks to the reserved
            // storage. Card 2 exists just to cover card 1; its own fields are not compared.
            card.covers = {2};
        }
        CardData& m = card.model;
        for (const auto& [field, value] : c.before) {
            m.*field = value;
        }
        // Copied after the row's values are set and before the moment, so a field the row does not
        // name is expected to keep its starting value.
        const CardData before = m;
        CardCounters counters;
        apply(counters, table, c.moment);
        for (Field field : kCounters) {
            int expected = before.*field;
            for (const auto& [changed, value] : c.after) {
                // Pointers to members compare equal when they name the same field, so this finds
                // the row's new value for the field being checked.
                if (changed == field) {
                    expected = value;
                }
            }
            EXPECT_EQ(m.*field, expected) << c.name;
        }
    }
}

TEST(CardCountersTest, TwoFaceCardsFlipOnMovesDrawsAndUndosEvenCovered) {
    FakeTable table;
    FakeTable::Card& card = table.add(1, CounterClass::Plain, {2});
    table.add(2);
    // A code is suit times 13 plus rank: 20 = 1 × 13 + 7 and 45 = 3 × 13 + 6. The card starts on
    // its first face, so rank and type are set to match code 20.
    card.model.faceCodes = {20, 45}; // Eight of suit 1, Seven of suit 3
    card.model.rank = 7;
    card.model.type = 1;
    CardCounters counters;
    // DrawLanded expects the same face as the Undo before it: a draw flips the card once, at Draw,
    // and not again when it lands. That makes four flips in five steps, an even number, so the
    // card ends on its first face.
    const std::pair<Moment, std::pair<int, int>> steps[] = {
        {Moment::Move, {6, 3}},       {Moment::Draw, {7, 1}}, {Moment::Undo, {6, 3}},
        {Moment::DrawLanded, {6, 3}}, {Moment::Move, {7, 1}},
    };
    for (const auto& [moment, face] : steps) {
        apply(counters, table, moment);
        EXPECT_EQ(card.model.rank, face.first);
        EXPECT_EQ(card.model.type, face.second);
    }
    EXPECT_FALSE(card.secondFace);

    // Codes on another kind would turn it into a suit card: left alone.
    FakeTable other;
    FakeTable::Card& wild = other.add(1, CounterClass::Other);
    wild.model.type = 5;
    wild.model.faceCodes = {20, 45};
    counters.afterMove(other);
    EXPECT_EQ(wild.model.type, 5);
}

TEST(CardCountersTest, ACycleCounterEatsTheNextStockCardEachTimeItRunsOut) {
    FakeTable table;
    table.stock = 3;
    FakeTable::Card& card = table.add(1);
    // The counter starts at 2, so it runs out on moves 2, 4, 6 and 8. The three stock cards cover
    // the first three runs.
    card.model.cycle = 2;
    CardCounters counters;
    int eaten = 0;
    for (int move = 1; move <= 8; ++move) {
        for (const CounterEvent& e : counters.afterMove(table)) {
            if (e.kind == CounterEvent::StockEaten) {
                EXPECT_EQ(move % 2, 0) << "every second move";
                // Adds the index instead of counting events, so a run that took no card must not
                // add 1 to the total.
                eaten += e.index;
            }
        }
    }
    EXPECT_EQ(eaten, 3) << "the fourth run finds the stock empty";
    EXPECT_EQ(table.stock, 0);
    // Move 8 is a run with an empty stock, and the counter is still back at its starting value
    // afterwards.
    EXPECT_EQ(card.model.cycle, 2);
}

TEST(CardCountersTest, ASnowflakeFreezesTwoOfItsCandidatesInShuffledOrder) {
    FakeTable table;
    FakeTable::Card& flake = table.add(1);
    // At 1, the snowflake runs out on the first tick. Its own card is free, has a suit and carries
    // no ice, so it is a candidate like the others.
    flake.model.snowflake = 1;
    table.add(2);
    table.add(3).model.ice = 1;   // frozen already
    table.add(4).model.rank = -1; // not decided
    table.add(5).model.type = 7;  // no suit
    // Covered by card 7, so it is no candidate, while card 7 itself is free and is one.
    table.add(6, CounterClass::Plain, {7});
    table.add(7);
    table.add(8);
    // Collected 1, 2, 7, 8, each put in at random mod the list's size: [1], [2 1] (1 mod 1
    // is 0), [2 7 1] (5 mod 2 is 1), [8 2 7 1] (0 mod 3).
    table.randoms = {0, 1, 5, 0};
    CardCounters counters;
    std::vector<std::pair<int, int>> frozen; // card, flake
    for (const CounterEvent& e : counters.tickObstacles(table)) {
        if (e.kind == CounterEvent::Frozen) {
            // The event carries a key, which is turned back into the card's id here. The index
            // numbers the frozen cards from 0, so the pairs check the order as well as the choice.
            frozen.emplace_back(table.cards_[static_cast<std::size_t>(e.key)].model.id, e.index);
            EXPECT_EQ(e.from, 0);
        }
    }
    // The shuffled list is [8 2 7 1] and the first two are taken: card 8 with index 0, card 2 with
    // index 1.
    EXPECT_EQ(frozen, (std::vector<std::pair<int, int>>{{8, 0}, {2, 1}}));
    // One number is used for each of the four candidates, including the first, where mod 1 gives 0
    // whatever is drawn. Skipping that draw would shift the numbers the later candidates get.
    EXPECT_EQ(table.drawn, 4u);
    EXPECT_EQ(table.at(8).model.ice, 1);
    EXPECT_EQ(table.at(2).model.ice, 1);
    EXPECT_EQ(table.at(7).model.ice, 0);
    EXPECT_EQ(table.at(1).model.ice, 0);

    // The next snowflake never picks a frozen card; with none left it freezes nothing.
    FakeTable lone;
    lone.add(1).model.snowflake = 1;
    lone.at(1).model.ice = 1;
    const auto events = counters.tickObstacles(lone);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                             [](const CounterEvent& e) { return e.kind == CounterEvent::Frozen; }));
}

TEST(CardCountersTest, ACloudBlowsFreeCardsThenCardsUnderOneAndTheWalkSkipsNone) {
    FakeTable table;
    for (int id = 1; id <= 4; ++id) {
        table.add(id).model.sandglass = 2;
    }
    // The cloud sits fifth, between cards 1 to 4 and cards 5 and 6, so it goes off in the middle
    // of the walk. What comes before and after it in the list can then be checked separately.
    FakeTable::Card& cloud = table.add(9, CounterClass::Cloud);
    cloud.model.type = 26;
    cloud.model.cloud = 1;
    table.add(5).model.sandglass = 2;
    table.add(6, CounterClass::Plain, {9}).model.sandglass = 2;

    CardCounters counters;
    std::vector<int> blown;
    for (const CounterEvent& e : counters.tickObstacles(table)) {
        if (e.kind == CounterEvent::CloudBlown) {
            blown.push_back(table.cards_[static_cast<std::size_t>(e.key)].model.id);
            // The count is the total blown by this cloud, repeated on each of its events, not a
            // running number.
            EXPECT_EQ(e.count, 4);
        }
    }
    EXPECT_EQ(table.removed, std::vector<int>{9}) << "the cloud leaves and frees card 6";
    // Cards 5 and 6 are free as well by now, but the limit of four is used up by the cards before
    // them.
    EXPECT_EQ(blown, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(table.takenOff, blown);
    // Five cards left the list before card 5: a walk by index would pass it over.
    for (int id = 1; id <= 6; ++id) {
        // Cards 1 to 4 ticked before the cloud blew them away. Card 6 was still covered when the
        // tick began, and a sandglass ticks on free cards only, so its 1 shows that covers are
        // read when the walk reaches a card, not at the start.
        EXPECT_EQ(table.at(id).model.sandglass, 1) << id;
    }
    EXPECT_EQ(table.idsOnTable(), (std::vector<int>{5, 6}));

    // Free cards first (card 7 freed by the cloud itself among them), then the cards under
    // exactly one card, in table order, up to four.
    FakeTable few;
    FakeTable::Card& other = few.add(9, CounterClass::Cloud);
    other.model.type = 26;
    other.model.cloud = 1;
    few.add(1);
    few.add(2, CounterClass::Plain, {20});
    few.add(3, CounterClass::Plain, {20});
    few.add(4);
    few.add(5, CounterClass::Plain, {20});
    // Two covers put card 20 in neither group. Cards 21 and 22 are never added; what matters is
    // the length of the list.
    few.add(20, CounterClass::Plain, {21, 22});
    few.add(7, CounterClass::Plain, {9});
    counters.tickObstacles(few);
    // Cards 1, 4 and 7 are free, which leaves one place for the cards under a single cover: card 2
    // comes first among 2, 3 and 5.
    EXPECT_EQ(few.takenOff, (std::vector<int>{1, 4, 7, 2}));

    // A cloud with nothing around leaves alone.
    FakeTable alone;
    FakeTable::Card& last = alone.add(9, CounterClass::Cloud);
    last.model.type = 26;
    last.model.cloud = 1;
    const auto events = counters.tickObstacles(alone);
    // An ASSERT, because the lines below read the second event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, CounterEvent::CloudCleared);
    EXPECT_EQ(events[1].count, 0);
    EXPECT_TRUE(alone.idsOnTable().empty());
}

TEST(CardCountersTest, OnlyTheFirstBombOfARoundIsItsLoss) {
    FakeTable table;
    table.add(1).model.bomb = 1;
    table.add(2).model.bomb = 1;
    table.add(3).model.bomb = 2;
    CardCounters counters;
    // For a bomb event the index is 1 when it went off, and the count is 1 when it was the first
    // to do so in the round.
    std::vector<std::pair<int, int>> ticks; // exploded, first of the round
    for (const CounterEvent& e : counters.afterMove(table)) {
        if (e.kind == CounterEvent::BombTicked) {
            ticks.emplace_back(e.index, e.count);
        }
    }
    // Both bombs at 1 go off in the same move, but the earlier card alone is marked as first. The
    // third goes from 2 to 1 and reports a plain tick.
    EXPECT_EQ(ticks, (std::vector<std::pair<int, int>>{{1, 1}, {1, 0}, {0, 0}}));
    EXPECT_TRUE(counters.hasExploded());
    const auto later = counters.afterMove(table);
    // One event, since bombs already at 0 no longer tick. The third reaches 0 now.
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].index, 1);
    EXPECT_EQ(later[0].count, 0) << "the third goes off in the same round";

    // Forgets the explosion, so the next bomb to go off counts as first again. The counters on the
    // cards are left to the caller, hence the new bomb value set below.
    counters.startRound();
    EXPECT_FALSE(counters.hasExploded());
    table.at(1).model.bomb = 1;
    const auto retry = counters.afterMove(table);
    ASSERT_EQ(retry.size(), 1u);
    EXPECT_EQ(retry[0].count, 1);
}

TEST(CardCountersTest, TumblersCountDownForPlayedCardsOfTheirClassColour) {
    FakeTable table;
    // A red tumbler with an odd count left, a covered black one, a free black one.
    FakeTable::Card& red = table.add(1, CounterClass::RedTumbler);
    // The factory makes a black tumbler from a count of 3 and a red one from 4. Once on the table
    // the class decides the colour, so this card stays red with 1 left.
    red.model.tumbler = 1;
    table.add(2, CounterClass::BlackTumbler, {9}).model.tumbler = 2;
    table.add(3, CounterClass::BlackTumbler).model.tumbler = 3;
    CardCounters counters;
    CardCounters::Events events;
    EXPECT_EQ(counters.tickTumblers(table, 7, events), -1) << "not a suit card";
    // The return value is the key, not the id: card 3 was added third, so its key is 2. Suits 0
    // and 1 are red, 2 and 3 black. Card 2 is black too and comes earlier, but it is covered and
    // passed over.
    EXPECT_EQ(counters.tickTumblers(table, 3, events), 2) << "the free black one";
    EXPECT_EQ(table.at(3).model.tumbler, 2);
    EXPECT_EQ(table.at(2).model.tumbler, 2);
    EXPECT_EQ(counters.tickTumblers(table, 1, events), 0);
    EXPECT_EQ(red.model.tumbler, 0);
    EXPECT_EQ(table.removed, std::vector<int>{1}) << "emptied, it leaves the table";
    EXPECT_EQ(counters.tickTumblers(table, 0, events), -1) << "no red one left";
    // The events vector is appended to across the calls. The two calls that returned -1 added
    // nothing, so two events remain, the second from the tumbler that emptied.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].index, 1);

    CardData suit;
    suit.type = 90002;
    EXPECT_EQ(CardCounters::classOf(suit, false), CounterClass::RedTumbler);
    suit.type = 2;
    // The same suit type is Plain or Other depending on the flag, so the type alone does not
    // settle it. For type 26, below, the class is Cloud even with the flag true.
    EXPECT_EQ(CardCounters::classOf(suit, true), CounterClass::Plain);
    EXPECT_EQ(CardCounters::classOf(suit, false), CounterClass::Other);
    suit.type = 26;
    EXPECT_EQ(CardCounters::classOf(suit, true), CounterClass::Cloud);
}

TEST(CardCountersTest, ACloudPassesOverTheCardsItsOwnRemovalCollected) {
    FakeTable table;
    FakeTable::Card& cloud = table.add(9, CounterClass::Cloud);
    cloud.model.type = 26;
    cloud.model.cloud = 1;
    // Card 1 lies under the cloud only and is collected as soon as it is freed.
    table.add(1, CounterClass::Other, {9}).model.sandglass = 2;
    table.add(2).model.sandglass = 2;
    table.add(3, CounterClass::Plain, {2}).model.sandglass = 2;
    // Removing the cloud empties card 1's covers, and the fake then takes it off the table inside
    // that same removeFromTable call. CardCounters must notice this before choosing what to blow
    // and before ticking on.
    table.collectedWhenFreed = {1};

    CardCounters counters;
    std::vector<int> blown;
    for (const CounterEvent& e : counters.tickObstacles(table)) {
        if (e.kind == CounterEvent::CloudBlown) {
            blown.push_back(table.cards_[static_cast<std::size_t>(e.key)].model.id);
        }
    }
    // Card 2 is free and goes first. Card 3 lies under card 2 alone and still counts as covered by
    // one card, because takeOffTable does not touch its covers.
    EXPECT_EQ(blown, (std::vector<int>{2, 3}));
    EXPECT_EQ(table.takenOff, blown);
    EXPECT_EQ(table.at(1).model.sandglass, 2) << "gone before the walk reached it";
}

} // namespace
