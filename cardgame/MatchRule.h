#pragma once

#include "cardgame/CardData.h"

// Which table card may go onto the open pile: suit cards go on a neighbouring rank (King
// and Ace are neighbours) or, with an any-rank card on either side, on their own suit;
// the wild card goes on anything and takes anything; the red and black wilds take and go
// on their own colour and the plain wild. Kinds other than suits and wilds never match:
// the tap dispatch handles them by type. A sandglass, flowers or a hidden face always
// refuse.
class MatchRule {
public:
    static constexpr int kLastSuit = 3;
    static constexpr int kWild = 5;
    static constexpr int kRedWild = 24;
    static constexpr int kBlackWild = 25;

    // `tapped` on `top` (the open-pile top).
    static bool matches(const CardData& tapped, const CardData& top);

    static bool isSuit(int type) { return type >= 0 && type <= kLastSuit; }
    static bool isRedSuit(int type) { return type == 0 || type == 1; }
    static bool isBlackSuit(int type) { return type == 2 || type == 3; }
};
