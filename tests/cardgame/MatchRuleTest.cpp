/*
 * Checks which tapped card MatchRule::matches lets onto the card on top, using one table of
 * pairings. Each row builds its two cards in place, starting from a plain type and rank and, for
 * some rows, setting one extra field. A single loop then passes both cards to the rule and names
 * the row whose answer differs. The rule is called without any scene or card node, so a row
 * depends on nothing but its own two records.
 */
#include "cardgame/MatchRule.h"

#include <gtest/gtest.h>

namespace {

// Sets the type first and the rank second; every other field keeps the default that CardData gives
// it. The rows that expect a match rely on those defaults not to refuse the card.
CardData card(int type, int rank) {
    CardData d;
    d.type = type;
    d.rank = rank;
    return d;
}

// Both cards have the same type, so swapping tapped and top still compiles but asks a different
// question: tapped is the card being played and top is the one it lands on.
struct MatchCase {
    const char* what;
    CardData tapped;
    CardData top;
    bool matches;
};

// Takes the card by value and writes through a member pointer, so a row can alter one field inside
// the initializer. For instance, with(card(0, 4), &CardData::sandglass, 1) is the Five of suit 0
// holding a sandglass of 1.
CardData with(CardData d, int CardData::*field, int value) {
    d.*field = value;
    return d;
}

// Ranks count from 0, so 0 is the Ace and 12 the King: "Queen on King" pairs 11 with 12, while
// "Jack on King" pairs 10 with 12 and fails.
TEST(MatchRuleTest, TableOfPairings) {
    const MatchCase cases[] = {
        // Neighbouring ranks, King and Ace both ways, any suits.
        {"Ace on King", card(0, 0), card(2, 12), true},
        {"Queen on King", card(1, 11), card(1, 12), true},
        {"King on Ace", card(3, 12), card(0, 0), true},
        {"Two on Ace", card(2, 1), card(1, 0), true},
        {"Six on Five", card(0, 5), card(3, 4), true},
        {"same rank", card(0, 5), card(1, 5), false},
        {"two apart", card(0, 5), card(0, 7), false},
        {"Jack on King", card(0, 10), card(0, 12), false},
        // Ranks outside 0..12 are never neighbours.
        {"undecided on Ace", card(0, -1), card(0, 0), false},
        {"Ace on undecided", card(0, 0), card(0, -1), false},
        {"Queen on undecided", card(0, 11), card(0, -1), false},
        {"any-rank on Ace, other suit", card(1, 100), card(0, 0), false},
        {"King on any-rank, other suit", card(1, 12), card(0, 100), false},
        // The any-rank card matches its own suit only, on either side.
        {"any-rank on its suit", card(2, 100), card(2, 7), true},
        {"any-rank on another suit", card(2, 100), card(3, 7), false},
        {"its suit on any-rank", card(2, 7), card(2, 100), true},
        {"another suit on any-rank", card(1, 7), card(2, 100), false},
        // The plain wild.
        {"suit on wild", card(3, 4), card(5, -1), true},
        {"wild on suit", card(5, -1), card(1, 9), true},
        {"wild on a volcano", card(5, -1), card(8, -1), true},
        {"wild on red wild", card(5, -1), card(24, -1), true},
        // The colour wilds.
        {"red suit on red wild", card(0, 4), card(24, -1), true},
        {"red suit 1 on red wild", card(1, 4), card(24, -1), true},
        {"black suit on red wild", card(2, 4), card(24, -1), false},
        {"black suit on black wild", card(3, 4), card(25, -1), true},
        {"red suit on black wild", card(1, 4), card(25, -1), false},
        {"red wild on red suit", card(24, -1), card(1, 4), true},
        {"red wild on black suit", card(24, -1), card(2, 4), false},
        {"red wild on red wild", card(24, -1), card(24, -1), true},
        {"red wild on wild", card(24, -1), card(5, -1), true},
        {"red wild on black wild", card(24, -1), card(25, -1), false},
        {"black wild on black suit", card(25, -1), card(3, 4), true},
        {"black wild on red suit", card(25, -1), card(0, 4), false},
        {"black wild on wild", card(25, -1), card(5, -1), true},
        {"black wild on red wild", card(25, -1), card(24, -1), false},
        // Other kinds never match.
        {"volcano on suit", card(8, 4), card(0, 5), false},
        {"suit on volcano", card(0, 4), card(8, 5), false},
        {"key on wild", card(10, -1), card(5, -1), false},
        // A sandglass, flowers or a hidden face refuse, even a wild.
        {"sandglass", with(card(0, 4), &CardData::sandglass, 1), card(0, 5), false},
        {"flowers", with(card(0, 4), &CardData::flowers, 2), card(0, 5), false},
        {"hidden", with(card(0, 4), &CardData::hidden, 1), card(0, 5), false},
        {"wild with a sandglass", with(card(5, -1), &CardData::sandglass, 1), card(0, 5), false},
        // Counters that only the dispatch looks at do not refuse.
        {"wheat", with(card(0, 4), &CardData::wheat, 1), card(0, 5), true},
        {"a spent sandglass", with(card(0, 4), &CardData::sandglass, 0), card(0, 5), true},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all failing rows.
    for (const MatchCase& c : cases) {
        EXPECT_EQ(MatchRule::matches(c.tapped, c.top), c.matches) << c.what;
    }
}

} // namespace
