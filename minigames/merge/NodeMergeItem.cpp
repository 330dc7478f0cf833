/*
 * Holds the merge rules of the items and the list of bubbles with their end times. A merge below a
 * chain's top gives the next level; at the top it searches the open chains for a longer one. The
 * bubble functions share bubblesEndTime, looked up by cell. Adding, removing or moving an entry
 * changes memory only, and the settings follow when saveBubbles runs, directly or through
 * dropExpiredBubbles.
 */
#include "minigames/merge/NodeMergeItem.h"

#include "engine/settings/SettingsStore.h"
#include "services/Formatting.h"
#include "services/GameClock.h"

#include <algorithm>
#include <cstdint>

// Indexed by kind, with index 0 standing for no chain. The names are part of the sprite paths:
// kind 2 at level 3 gives "avoid/waiter/2_chair3.png".
const char* const NodeMergeItem::names[kKinds] = {
    "",      "sand",  "chair",   "coconut",  "flower",  "food",     "building",  "vacation",
    "tasty", "shell", "apparel", "swimring", "seaside", "treasure", "adventure", "magicstone"};

std::vector<NodeMergeItem::BubbleEntry> NodeMergeItem::bubblesEndTime;

namespace {

struct KindLevel {
    int kind;
    int level;
};

constexpr KindLevel kBubbleResults[] = {
    {1, 5},  {2, 5},   {2, 8},  {3, 6},  {3, 9},   {4, 6},   {4, 9},  {5, 7},   {5, 9},
    {6, 5},  {6, 8},   {6, 10}, {9, 6},  {9, 8},   {10, 6},  {10, 9}, {10, 11}, {11, 7},
    {12, 7}, {12, 10}, {13, 5}, {13, 8}, {13, 11}, {13, 14}, {14, 6}, {14, 9},  {14, 12}};
static_assert(std::size(kBubbleResults) == 27);

bool isChainKind(int kind) {
    return kind >= 1 && kind < NodeMergeItem::kKinds;
}

// The iterator points into the shared list, so it must not be used after an entry is added or
// erased.
std::vector<NodeMergeItem::BubbleEntry>::iterator entryOf(int column, int row) {
    auto& list = NodeMergeItem::bubblesEndTime;
    return std::find_if(list.begin(), list.end(), [&](const NodeMergeItem::BubbleEntry& e) {
        return e.column == column && e.row == row;
    });
}

// An end too far ahead counts as dead as well; without the second test, a clock set back would
// keep a bubble alive far beyond its normal time.
bool isLive(const NodeMergeItem::BubbleEntry& e, int now) {
    return static_cast<int64_t>(e.endTime) > now &&
           static_cast<int64_t>(e.endTime) - now <= NodeMergeItem::kBubbleSeconds;
}

} // namespace

std::string NodeMergeItem::spriteName(int kind, int level) {
    if (!isChainKind(kind) || level < 1) {
        return "avoid/waiter/null.png";
    }
    return "avoid/waiter/" + std::to_string(kind) + "_" + names[kind] + std::to_string(level) +
           ".png";
}

bool NodeMergeItem::isBubbleResult(int kind, int level) {
    return std::any_of(std::begin(kBubbleResults), std::end(kBubbleResults),
                       [&](const KindLevel& r) { return r.kind == kind && r.level == level; });
}

bool NodeMergeItem::mergeResult(int kind, int level, int openChains, long draw, Result& out) {
    if (!isChainKind(kind)) {
        return false;
    }
    if (level < maxLevels[kind]) {
        out = {kind, level + 1};
        return true;
    }
    // At the top of its chain. A level stored above the top counts as its own top, so that
    // the result never lies beyond the new chain's top.
    const int top = std::max(level, maxLevels[kind]);
    // At least 1, so the remainder below never divides by zero. The upper bound leaves the last
    // kind out of the draw.
    const int chains = std::clamp(openChains, 1, kKinds - 2);
    // The sign is dropped after the remainder is taken, because negating the smallest long would
    // overflow. A draw of -17 with 14 chains starts at 3.
    const long start = draw < 0 ? -(draw % chains) : draw % chains;
    // Goes once around the open chains from the drawn one, so a chain that is too short passes its
    // turn on. With 8 chains and a start of 6 the candidates are 7, 8, 1 and so on up to 6.
    for (int i = 0; i < chains; ++i) {
        const int candidate = static_cast<int>((start + i) % chains) + 1;
        if (maxLevels[candidate] > top) {
            out = {candidate, level + 1};
            return true;
        }
    }
    // No open chain is longer: the items cannot merge, and out is left as it was.
    return false;
}

bool NodeMergeItem::addBubbleEntry(int column, int row, int endTime) {
    // The first entry of a cell wins and keeps its end time. loadBubbles relies on this when the
    // stored text names a cell twice.
    if (entryOf(column, row) != bubblesEndTime.end()) {
        return false;
    }
    bubblesEndTime.push_back({column, row, endTime});
    return true;
}

void NodeMergeItem::removeBubbleEntry(int column, int row) {
    auto it = entryOf(column, row);
    if (it != bubblesEndTime.end()) {
        bubblesEndTime.erase(it);
    }
}

void NodeMergeItem::moveBubbleEntry(int fromColumn, int fromRow, int toColumn, int toRow) {
    auto it = entryOf(fromColumn, fromRow);
    if (it == bubblesEndTime.end()) {
        return;
    }
    // The target's own entry, if any, gives way: one entry per cell.
    const int endTime = it->endTime;
    // The source goes before the target, so a move onto the same cell finds nothing more to remove
    // and puts the entry back with its end time.
    bubblesEndTime.erase(it);
    removeBubbleEntry(toColumn, toRow);
    bubblesEndTime.push_back({toColumn, toRow, endTime});
}

int NodeMergeItem::bubbleSecondsLeft(int column, int row) {
    auto it = entryOf(column, row);
    if (it == bubblesEndTime.end()) {
        return 0;
    }
    const int64_t left = static_cast<int64_t>(it->endTime) - nowSeconds();
    // A result of 0 can mean no entry, an expired one or an end too far ahead; callers cannot tell
    // these apart.
    return left >= 0 && left <= kBubbleSeconds ? static_cast<int>(left) : 0;
}

void NodeMergeItem::dropExpiredBubbles() {
    const int now = nowSeconds();
    std::erase_if(bubblesEndTime, [&](const BubbleEntry& e) { return !isLive(e, now); });
    saveBubbles();
}

std::string NodeMergeItem::formatBubbles(const std::vector<BubbleEntry>& entries, int now) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const BubbleEntry& e = entries[i];
        // Expired entries are left out of the text only; the list passed in keeps them.
        if (now >= e.endTime) {
            continue;
        }
        text += std::to_string(e.column) + "*" + std::to_string(e.row) + "*" +
                std::to_string(e.endTime);
        // Goes by position, not by what follows, so the text ends in a "*" when the entries after
        // the last live one have expired.
        if (i + 1 < entries.size()) {
            text += "*";
        }
    }
    return text;
}

std::vector<NodeMergeItem::BubbleEntry> NodeMergeItem::parseBubbles(const std::string& text) {
    const std::vector<std::string> pieces = splitString(text, "*", true);
    std::vector<BubbleEntry> entries;
    // Only whole groups of three are read, so an incomplete group at the end, such as the piece
    // after a closing "*", is ignored.
    for (std::size_t i = 0; i + 2 < pieces.size(); i += 3) {
        const int column = recordField(pieces, i, -1);
        const int row = recordField(pieces, i + 1, -1);
        const int endTime = recordField(pieces, i + 2, 0);
        if (column < 0 || row < 0) {
            continue; // not a cell; recordField has logged a bad number
        }
        entries.push_back({column, row, endTime});
    }
    return entries;
}

void NodeMergeItem::saveBubbles() {
    engine::SettingsStore::getInstance()->setStringForKey(
        kBubblesKey, formatBubbles(bubblesEndTime, nowSeconds()));
}

void NodeMergeItem::loadBubbles() {
    bubblesEndTime.clear();
    for (const BubbleEntry& e :
         parseBubbles(engine::SettingsStore::getInstance()->getStringForKey(kBubblesKey, ""))) {
        // End times are not checked here, so bubbles that expired since the last save come back
        // into the list until dropExpiredBubbles runs.
        addBubbleEntry(e.column, e.row, e.endTime);
    }
}
