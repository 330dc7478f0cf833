/*
 * Decides whether a tapped table card may go on the open pile, from the two records alone: the
 * tapped card's counters can refuse first, then its type picks the branch.
 */
#include "cardgame/MatchRule.h"

#include "cardgame/NodeCard.h"

bool MatchRule::matches(const CardData& tapped, const CardData& top) {
    if (tapped.sandglass >= 1 || tapped.flowers >= 1 || tapped.hidden >= 1) {
        return false;
    }
    const int t = tapped.type;
    const int p = top.type;
    if (isSuit(t)) {
        if (isSuit(p)) {
            // The rank circle closes: 12 on 0 is a match. Equal ranks are no neighbours.
            return isAdjacentRank(tapped.rank, top.rank) ||
                   (t == p &&
                    (tapped.rank == CardData::kAnyRank || top.rank == CardData::kAnyRank));
        }
        return p == kWild || (p == kRedWild && isRedSuit(t)) || (p == kBlackWild && isBlackSuit(t));
    }
    switch (t) {
    case kWild:
        return true;
    case kRedWild:
        return isRedSuit(p) || p == kRedWild || p == kWild;
    case kBlackWild:
        return isBlackSuit(p) || p == kBlackWild || p == kWild;
    default:
        return false;
    }
}
