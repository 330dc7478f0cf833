#pragma once

#include <vector>

class RandomPool;

// The rank given to a card of undecided rank when it turns face up: with the level's
// difficulty percent a helpful rank, one that starts the longest chain over the ranks of
// the exposed cards, else a random one. Every random number comes from the pool.
class RankChooser {
public:
    // a and b from the pool; helpful when `difficultyPercent` > b mod 100, else a mod 13.
    // `exposed` holds the ranks 0..12 of the free suit cards, `bombRanks` those of the free
    // suit cards with a bomb (each at most 7, ascending). `deal` is true for a card freed
    // on the table, false for a card drawn from the stock.
    static int turnedRank(float difficultyPercent, bool deal, const std::vector<int>& exposed,
                          const std::vector<int>& bombRanks, RandomPool& pool);
    // r from the pool; a freed table card searches the exposed ranks; a drawn card searches
    // the bomb ranks when r mod 13 is odd and there are any, else the exposed ranks.
    static int helpfulRank(bool deal, const std::vector<int>& exposed,
                           const std::vector<int>& bombRanks, RandomPool& pool);
    // Tries the 13 ranks from a random start s and keeps the one whose chain reaches the
    // most cards (a tie with a count above 0 replaces it half of the time). s when no rank
    // reaches any card.
    static int removeMaxCardsNum(const std::vector<int>& ranks, RandomPool& pool);
    // The chain count from `rank` over `ranks`: each neighbouring rank in the list (a
    // successor) continues the chain over the list without it. The count is set anew for
    // each successor in list order, so the last successor decides, not the longest chain.
    // `depth` when the rank has no successor.
    static int numCanRemoveCardsCount(const std::vector<int>& ranks, int rank, int depth);
};
