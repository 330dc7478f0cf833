#include "cardgame/RankChooser.h"

#include "cardgame/RandomPool.h"
#include "engine/platform/Random48.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A pool that hands out `numbers` first to last.
RandomPool poolOf(std::vector<int> numbers) {
    RandomPool pool;
    pool.assign(std::vector<int>(numbers.rbegin(), numbers.rend()));
    return pool;
}

TEST(RankChooserTest, ChainCountFollowsNeighboursOverTheList) {
    struct Case {
        std::vector<int> ranks;
        int from;
        int count;
    };
    const Case cases[] = {
        {{}, 4, 0},
        {{9}, 4, 0},
        {{5}, 4, 1},
        {{3, 4, 5}, 2, 3}, // 3, 4, 5 in a row
        {{0, 1}, 12, 2},   // King to Ace to Two
        {{11}, 0, 0},      // Queen is no neighbour of Ace
        {{4, 4}, 5, 1},    // equal ranks are no chain of their own
        // The last successor decides: from 4, the successor 3 leads on to 2 (2 cards),
        // but 5, listed after it, reaches only itself.
        {{2, 3, 5}, 4, 1},
        {{5, 3, 2}, 4, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RankChooser::numCanRemoveCardsCount(c.ranks, c.from, 0), c.count)
            << "from " << c.from << " over " << testing::PrintToString(c.ranks);
    }
    EXPECT_EQ(RankChooser::numCanRemoveCardsCount({9}, 4, 3), 3) << "no successor keeps the depth";
}

TEST(RankChooserTest, SearchKeepsTheRankThatReachesMost) {
    struct Case {
        const char* what;
        std::vector<int> ranks;
        std::vector<int> draws; // in the order they are taken
        int rank;
        std::size_t left; // numbers not taken
    };
    const Case cases[] = {
        // Nothing reachable: the random start s = 27 mod 13, and nothing else is drawn.
        {"nothing exposed", {}, {27, 99}, 1, 1},
        {"another start", {}, {13 * 5 + 9, 99}, 9, 1},
        // A single Six: Five and Seven reach it. From s = 0, Five is found first (one
        // number drawn and dropped), Seven ties with it and takes over below 50.
        {"tie kept", {5}, {0, 777, 70}, 4, 0},
        {"tie taken", {5}, {0, 777, 10}, 6, 0},
        // From s = 5 the Seven comes first and the Five (tried after the wrap) ties.
        {"wrapped", {5}, {5, 777, 10}, 4, 0},
        // A run 3, 4, 5: Two, Five and Seven reach all three cards, the others fewer. The
        // Two is found first and keeps its place when both ties draw 50 or more.
        {"longest chain", {3, 4, 5}, {0, 1, 60, 70, 99}, 2, 1},
        {"longest chain, tie taken", {3, 4, 5}, {0, 1, 60, 10, 99}, 6, 1},
    };
    for (const Case& c : cases) {
        RandomPool pool = poolOf(c.draws);
        EXPECT_EQ(RankChooser::removeMaxCardsNum(c.ranks, pool), c.rank) << c.what;
        EXPECT_EQ(pool.size(), c.left) << c.what;
    }
}

TEST(RankChooserTest, HelpfulRankSearchesBombsOnlyForADrawWithAnOddNumber) {
    const std::vector<int> exposed = {5}; // reached from 4 (first from s = 0)
    const std::vector<int> bombs = {9};   // reached from 8 (first from s = 0)
    struct Case {
        const char* what;
        bool deal;
        int r;
        std::vector<int> bombRanks;
        int rank;
    };
    const Case cases[] = {
        {"freed table card, odd", true, 1, bombs, 4},
        {"draw, odd", false, 1, bombs, 8},
        {"draw, 14 is even but 14 mod 13 is odd", false, 14, bombs, 8},
        {"draw, 13 is odd but 13 mod 13 is not", false, 13, bombs, 4},
        {"draw, even", false, 2, bombs, 4},
        {"draw, odd, no bombs", false, 1, {}, 4},
    };
    for (const Case& c : cases) {
        // r, then the search: s = 0, a dropped number, the tie draw (70 keeps).
        RandomPool pool = poolOf({c.r, 0, 777, 70});
        EXPECT_EQ(RankChooser::helpfulRank(c.deal, exposed, c.bombRanks, pool), c.rank) << c.what;
        EXPECT_EQ(pool.size(), 0u) << c.what;
    }
}

TEST(RankChooserTest, TurnedRankIsHelpfulWithTheDifficultyPercent) {
    // a = 13 * 3 + 11, b: helpful when the percent is above b mod 100.
    struct Case {
        float percent;
        int b;
        int rank;
    };
    const Case cases[] = {
        {0, 0, 11},      // never helpful: a mod 13
        {50, 150, 11},   // b mod 100 = 50 is not below 50
        {50.5f, 150, 4}, // helpful: the search over {5} from s = 0 keeps the Five
        {100, 99, 4},
    };
    for (const Case& c : cases) {
        // a, b, then r, s, the dropped number and the tie draw of the search.
        RandomPool pool = poolOf({13 * 3 + 11, c.b, 0, 0, 777, 70});
        const int rank = RankChooser::turnedRank(c.percent, true, {5}, {}, pool);
        EXPECT_EQ(rank, c.rank) << c.percent << "% with b " << c.b;
    }
}

} // namespace
