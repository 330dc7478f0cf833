/*
 * Checks how obstacles choose their cards from a table, without building any nodes. Each entry of
 * a table pairs a card's data with the number of cards lying on it, and the pickers answer with
 * indices into that table. Some walk the table in order, others draw from the shared Random48
 * generator, so tests of random order seed it first or sort the result.
 */
#include "cardgame/ObstaclePicks.h"

#include "engine/platform/Random48.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Picks = ObstaclePicks::Picks;

// Sets type and rank alone; the other fields keep their defaults, which makes a card without
// obstacles. Types above 3 are no suit.
CardData suit(int type, int rank) {
    CardData d;
    d.type = type;
    d.rank = rank;
    return d;
}

// cards and covers run in parallel by index. The view holds pointers into cards, so it is valid
// only while that vector lives and is not resized.
struct Table {
    std::vector<CardData> cards;
    std::vector<std::size_t> covers;
    ObstaclePicks::Table view() const {
        ObstaclePicks::Table v;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            v.push_back({&cards[i], covers[i]});
        }
        return v;
    }
};

TEST(ObstaclePicks, BlastsTakeFreeCardsFirstThenThoseUnderOneCardAtMostFour) {
    Table t;
    t.cards.assign(8, suit(0, 3));
    // Cards 1, 4 and 7 are free and come first. Card 0 is the first one under a single card and
    // fills the fourth place, so 3, 5 and 6 miss out; card 2 lies under two.
    t.covers = {1, 0, 2, 1, 0, 1, 1, 0};
    EXPECT_EQ(ObstaclePicks::blastTargets(t.view()), (Picks{1, 4, 7, 0}));
    t.covers = {0, 0, 0, 0, 0, 1, 1, 1};
    EXPECT_EQ(ObstaclePicks::blastTargets(t.view()), (Picks{0, 1, 2, 3}))
        << "five free, first four";
    t.covers.assign(8, 2);
    EXPECT_TRUE(ObstaclePicks::blastTargets(t.view()).empty());
}

TEST(ObstaclePicks, MagnetsPullTheFreeCardsOfTheirColourOnly) {
    Table t;
    // Types 0 and 1 are red, 2 and 3 black. Card 4 is red but covered, and types 9 and 5 belong to
    // neither colour although they are free.
    t.cards = {suit(0, 1), suit(2, 1), suit(1, 4), suit(3, 4), suit(1, 5), suit(9, 2), suit(5, 0)};
    t.covers = {0, 0, 0, 0, 1, 0, 0};
    EXPECT_EQ(ObstaclePicks::ofColour(t.view(), ObstaclePicks::kRed), (Picks{0, 2}));
    EXPECT_EQ(ObstaclePicks::ofColour(t.view(), ObstaclePicks::kBlack), (Picks{1, 3}));
}

TEST(ObstaclePicks, TheTimerAndTheWoodpeckerPickOnlyPlainCards) {
    Table t;
    CardData bomb = suit(0, 3);
    bomb.bomb = 4;
    CardData flowers = suit(1, 5);
    flowers.flowers = 1;
    CardData hidden = suit(2, 6);
    hidden.hidden = 1;
    CardData anyRank = suit(3, CardData::kAnyRank);
    CardData undecided = suit(1, CardData::kRankUndecided);
    // The indices matter below: 6 is the one free card with nothing against it, and 7 is just as
    // plain but covered.
    t.cards = {bomb, flowers, hidden, anyRank, suit(5, 0), undecided, suit(2, 8), suit(0, 9)};
    t.covers = {0, 0, 0, 0, 0, 0, 0, 1};
    engine::Random48::seed(3);
    const Picks timer = ObstaclePicks::timerCandidates(t.view());
    EXPECT_EQ(timer, (Picks{6}))
        << "no bomb, flowers, hidden, any-rank, wild, undecided or covered";
    // With card 2 covered the search goes past the bomb, the flowers, the any-rank and the type 5
    // card and stops at index 5.
    t.covers[2] = 1; // the woodpecker would take the hidden card
    EXPECT_EQ(ObstaclePicks::woodpeckerTarget(t.view()), 5) << "an undecided plain card is plain";
}

TEST(ObstaclePicks, TheShuffleInsertsEachCardAtARandomIndexOfTheListSoFar) {
    // The same draws as the game makes: lrand48() mod max(1, size) for each card in turn.
    engine::Random48::seed(11);
    std::vector<long> draws;
    for (int k = 0; k < 5; ++k) {
        draws.push_back(engine::Random48::next());
    }
    Picks expected;
    // An empty list gives modulo 1 and so index 0. After that the index stays below the size, so a
    // new card goes in front of an existing one and the first card ends up last.
    for (std::size_t k = 0; k < 5; ++k) {
        const auto at = static_cast<std::size_t>(
            draws[k] % static_cast<long>(std::max<std::size_t>(expected.size(), 1)));
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), k);
    }
    engine::Random48::seed(11);
    Picks list;
    for (std::size_t k = 0; k < 5; ++k) {
        ObstaclePicks::insertAtRandom(list, k);
    }
    EXPECT_EQ(list, expected);
}

TEST(ObstaclePicks, AHiddenCardTakesOnlyASuitCardOfARealRank) {
    const CardData seven = suit(2, 6);
    const CardData wild = suit(5, 0);
    const CardData any = suit(1, CardData::kAnyRank);
    const CardData open = suit(0, CardData::kRankUndecided);
    EXPECT_TRUE(ObstaclePicks::canRevealFrom(&seven));
    EXPECT_FALSE(ObstaclePicks::canRevealFrom(&wild));
    EXPECT_FALSE(ObstaclePicks::canRevealFrom(&any));
    EXPECT_FALSE(ObstaclePicks::canRevealFrom(&open));
    // A missing card is a plain no, so callers need not check first.
    EXPECT_FALSE(ObstaclePicks::canRevealFrom(nullptr));
}

TEST(ObstaclePicks, TheWoodpeckerTakesCycleAndHiddenCardsAndTheBottleAnyRankCards) {
    Table t;
    CardData cycle = suit(0, 3);
    cycle.cycle = 2;
    CardData hidden = suit(1, 4);
    hidden.hidden = 1;
    t.cards = {suit(5, 0), cycle, hidden, suit(2, CardData::kAnyRank),
               suit(3, CardData::kRankUndecided)};
    t.covers = {0, 0, 0, 0, 0};
    EXPECT_EQ(ObstaclePicks::woodpeckerTarget(t.view()), 1) << "a cycle card is plain";
    // Covering the cycle card at index 1 moves the choice on to the next plain card, the hidden
    // one at index 2.
    t.covers[1] = 1;
    EXPECT_EQ(ObstaclePicks::woodpeckerTarget(t.view()), 2) << "so is a hidden one";
    engine::Random48::seed(5);
    const Picks timer = ObstaclePicks::timerCandidates(t.view());
    EXPECT_TRUE(timer.empty()) << "the timer still passes them over";

    engine::Random48::seed(5);
    Picks bottle = ObstaclePicks::bottleTargets(t.view());
    // The bottle picks in random order, so sorting leaves just the question of which cards it
    // took.
    std::sort(bottle.begin(), bottle.end());
    EXPECT_EQ(bottle, (Picks{2, 3})) << "any rank is decided; undecided and covered are not";
}

} // namespace
