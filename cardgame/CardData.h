#pragma once

#include <cstdint>
#include <vector>

// One card of a level file: the model of every card node. The play layer reads it and
// changes its counters as the level is played. A value type: copying copies both lists.
struct CardData {
    static constexpr int kRankUndecided = -1; // decided when the card turns face up
    static constexpr int kAnyRank = 100;      // matches any rank of its own suit

    int32_t id = 0;                 // "id", unique within its desk
    int32_t rank = kRankUndecided;  // "special"."num": 0 Ace .. 12 King
    int32_t type = 0;               // "t": 0..3 the suits (0, 1 red; 2, 3 black), else a kind
    int32_t rotation = 0;           // "r", degrees on the table
    int32_t zOrder = 0;             // "z"
    int32_t dealIndex = 0;          // "i", order of the fly-in
    int32_t wheat = 0;              // "l"
    int32_t bomb = 0;               // "b", countdown in moves
    int32_t sandglass = 0;          // "s"
    int32_t coins = 0;              // "g"
    int32_t flowers = 0;            // "fl"
    int32_t stoneTicks = 0;         // "st", moves until the card turns to stone
    int32_t stoneHits = 0;          // hits left on a stone card (set in play)
    int32_t rankStep = 0;           // "var": 1 one up, 2 one down per move
    int32_t woodpecker = 0;         // "w"
    int32_t tumbler = 0;            // "tu": odd black, even red
    int32_t cloud = 0;              // "sn"
    int32_t snowflake = 0;          // "sf"
    int32_t ice = 0;                // ice layers (set in play)
    int32_t timer = 0;              // "ti"
    int32_t leaves = 0;             // "cl"
    int32_t hidden = 0;             // 1: the face is hidden under a cover
    int32_t cycle = 0;              // "h", restarts from its first value
    std::vector<int32_t> covers;    // "o": ids of the cards lying on this one
    std::vector<int32_t> faceCodes; // two-face codes: code mod 13 rank, code / 13 suit
    int32_t x = 0;                  // "x", play-layer units
    int32_t y = 0;                  // "y"
};
