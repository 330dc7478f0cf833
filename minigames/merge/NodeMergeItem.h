#pragma once

#include "engine/nodes/Node.h"

#include <string>
#include <vector>

// A merge item: a kind (0 empty, 1 to 14 the item chains, 15 the wildcard) and a level.
// This holds the item model the merge screens share: the chain tables, the prices, the
// picture names, the merge rule and the bubble copies with their saved end times. The
// board's item node itself comes with the merge board.
class NodeMergeItem : public engine::Node {
public:
    static constexpr int kKinds = 16;
    static constexpr int kWildcard = 15;
    static constexpr int kMaxLevel = 16;
    static constexpr int kBubbleSeconds = 60;
    static constexpr const char* kBubblesKey = "merge_bubbles";

    static const char* const names[kKinds];
    static constexpr int maxLevels[kKinds] = {0,  7,  8,  10, 10, 11, 12, 14,
                                              14, 11, 13, 9,  14, 15, 16, 3};
    static constexpr int buyPrices[kMaxLevel + 1] = {
        0,     0,      0,      0,      0,      4000,    7500,    14500,  28000,
        55000, 100000, 190000, 375000, 800000, 1500000, 3200000, 6400000};
    static constexpr int sellPrices[kMaxLevel + 1] = {0,     20,    40,    80,    160,  320,
                                                      600,   1000,  2000,  3000,  5000, 7000,
                                                      12000, 18000, 25000, 35000, 50000};

    // "avoid/waiter/" + kind + "_" + chain name + level + ".png"; "avoid/waiter/null.png"
    // for an empty item, a level below 1 or a kind outside the table.
    static std::string spriteName(int kind, int level);
    // Whether merging into (kind, level) also drops a bubble copy.
    static bool isBubbleResult(int kind, int level);

    struct Result {
        int kind = 0;
        int level = 0;
    };
    // The item a merge of two (kind, level) items makes, with `draw` a random number and
    // `openChains` the chains open at the current build stage; false when no merge is
    // possible. Below its chain's top the level rises; at the top the item moves on to the
    // first open chain, from (draw mod chains) + 1 round, whose top lies above its level.
    static bool mergeResult(int kind, int level, int openChains, long draw, Result& out);

    // The bubble copies: one end time per cell at most.
    struct BubbleEntry {
        int column;
        int row;
        int endTime;
    };
    static std::vector<BubbleEntry> bubblesEndTime;

    // Adds an entry unless the cell has one; false when it has.
    static bool addBubbleEntry(int column, int row, int endTime);
    static void removeBubbleEntry(int column, int row);
    // The entry of a cell follows its item to another cell.
    static void moveBubbleEntry(int fromColumn, int fromRow, int toColumn, int toRow);
    // Seconds the cell's bubble has left: 0 without an entry, or when it has passed or lies
    // more than 60 s ahead.
    static int bubbleSecondsLeft(int column, int row);
    // Drops every entry that has passed or lies more than 60 s ahead, and saves.
    static void dropExpiredBubbles();
    // "merge_bubbles": column*row*end of every live entry, joined by "*".
    static void saveBubbles();
    static void loadBubbles();
    // The saved text of a list at `now`, and the entries read back from one.
    static std::string formatBubbles(const std::vector<BubbleEntry>& entries, int now);
    static std::vector<BubbleEntry> parseBubbles(const std::string& text);
};
