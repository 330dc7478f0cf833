/*
 * Scans the table view from index 0 and answers with indexes, changing no card. The single picks
 * stop at the first match and give -1 when there is none. The blast and colour picks draw no
 * random numbers, while the timer and bottle lists draw one for each card they accept.
 */
#include "cardgame/ObstaclePicks.h"

#include "cardgame/MatchRule.h"
#include "engine/platform/Random48.h"

#include <algorithm>

namespace {

// Fails for the any-rank value 100 as well as for negative, undecided ranks.
bool decided(const CardData& c) {
    return c.rank >= 0 && c.rank <= 12;
}

} // namespace

// A negative rank passes here, which is why timerCandidates also asks for a decided one.
bool ObstaclePicks::isPlain(const CardData& m) {
    return MatchRule::isSuit(m.type) && m.rank != CardData::kAnyRank && m.wheat == 0 &&
           m.bomb == 0 && m.sandglass == 0 && m.coins == 0 && m.flowers == 0 && m.stoneTicks == 0 &&
           m.stoneHits == 0 && m.rankStep == 0 && m.woodpecker == 0 && m.tumbler == 0 &&
           m.cloud == 0 && m.snowflake == 0 && m.ice == 0 && m.timer == 0 && m.leaves == 0;
}

ObstaclePicks::Picks ObstaclePicks::blastTargets(const Table& table) {
    Picks picks;
    for (std::size_t i = 0; i < table.size() && picks.size() < kBlastTargets; ++i) {
        if (table[i].free()) {
            picks.push_back(i);
        }
    }
    // Fills only the places left over: with three free cards it adds one. No card enters twice,
    // since its cover count cannot be both 0 and 1.
    for (std::size_t i = 0; i < table.size() && picks.size() < kBlastTargets; ++i) {
        if (table[i].coveredBy == 1) {
            picks.push_back(i);
        }
    }
    return picks;
}

ObstaclePicks::Picks ObstaclePicks::ofColour(const Table& table, int colour) {
    Picks picks;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The sign test matters because division rounds toward zero: -1 / 2 is 0 and would count
        // as red. Type 3 gives 1, and type 5 gives 2, which is neither colour.
        if (table[i].free() && table[i].card->type >= 0 && table[i].card->type / 2 == colour) {
            picks.push_back(i);
        }
    }
    return picks;
}

int ObstaclePicks::firstFreeOfType(const Table& table, int type) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].free() && table[i].card->type == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int ObstaclePicks::woodpeckerTarget(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].free() && isPlain(*table[i].card)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ObstaclePicks::Picks ObstaclePicks::timerCandidates(const Table& table) {
    Picks picks;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The record is read before the free test, so covered entries need a non-null card here
        // too.
        const CardData& m = *table[i].card;
        if (table[i].free() && isPlain(m) && m.hidden == 0 && m.cycle == 0 && decided(m)) {
            insertAtRandom(picks, i);
        }
    }
    return picks;
}

ObstaclePicks::Picks ObstaclePicks::bottleTargets(const Table& table) {
    Picks picks;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Any rank (100) is decided too; only an undecided card stays.
        if (table[i].free() && MatchRule::isSuit(table[i].card->type) && table[i].card->rank >= 0) {
            insertAtRandom(picks, i);
        }
    }
    return picks;
}

bool ObstaclePicks::canRevealFrom(const CardData* top) {
    return top != nullptr && MatchRule::isSuit(top->type) && decided(*top);
}

void ObstaclePicks::insertAtRandom(Picks& list, std::size_t index) {
    // The modulus is the size before the insertion: with three entries the place is 0 to 2, never
    // the end. The first card found therefore stays last. The max avoids a division by zero on an
    // empty list.
    const auto at = static_cast<std::size_t>(
        engine::Random48::next() % static_cast<long>(std::max<std::size_t>(list.size(), 1)));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), index);
}
