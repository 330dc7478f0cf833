/*
 * Decides between a random and a helpful rank, picks the list to search, then scores all 13 ranks
 * by a recursive chain count. How many numbers leave the pool depends on the path taken, so an
 * added or dropped draw shifts later choices.
 */
#include "cardgame/RankChooser.h"

#include "cardgame/NodeCard.h"
#include "cardgame/RandomPool.h"

int RankChooser::turnedRank(float difficultyPercent, bool deal, const std::vector<int>& exposed,
                            const std::vector<int>& bombRanks, RandomPool& pool) {
    // Both are drawn before the test, though only the random branch uses the first. At 30 percent,
    // a second number of 129 gives 29 and takes the helpful branch.
    const int a = pool.next();
    const int b = pool.next();
    if (difficultyPercent > static_cast<float>(b % 100)) {
        return helpfulRank(deal, exposed, bombRanks, pool);
    }
    return a % 13;
}

int RankChooser::helpfulRank(bool deal, const std::vector<int>& exposed,
                             const std::vector<int>& bombRanks, RandomPool& pool) {
    const int r = pool.next();
    if (!deal && r % 13 % 2 == 1 && !bombRanks.empty()) {
        return removeMaxCardsNum(bombRanks, pool);
    }
    return removeMaxCardsNum(exposed, pool);
}

int RankChooser::removeMaxCardsNum(const std::vector<int>& ranks, RandomPool& pool) {
    const int start = pool.next() % 13;
    int bestRank = start;
    int bestCount = 0;
    for (int i = 0; i < 13; ++i) {
        const int candidate = (start + i) % 13;
        const int count = numCanRemoveCardsCount(ranks, candidate, 0);
        if (count > bestCount) {
            bestRank = candidate;
            bestCount = count;
            pool.next(); // drawn and not used
        } else if (count == bestCount && bestCount > 0 && pool.next() % 100 < 50) {
            // Ranks that reach no card never get here and draw nothing, so the start rank stands.
            bestRank = candidate;
        }
    }
    return bestRank;
}

int RankChooser::numCanRemoveCardsCount(const std::vector<int>& ranks, int rank, int depth) {
    int result = depth;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (!isAdjacentRank(ranks[i], rank)) {
            continue;
        }
        if (ranks.size() == 1) {
            result = depth + 1;
            continue;
        }
        std::vector<int> rest = ranks;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        // Overwrites the earlier result: from rank 5, the list 4, 6, 7 gives 2, but 6, 7, 4 gives
        // 1.
        result = numCanRemoveCardsCount(rest, ranks[i], depth + 1);
    }
    return result;
}
