/*
 * Answers which items the current build stage asks for and which of them are done. The stage picks
 * a row of buildItems, and an item's position in that row is also its bit in the stage's finished
 * setting. Reordering a row would therefore hand stored progress to other items.
 */
#include "minigames/merge/LayerMergeBuild.h"

#include "minigames/MiniGameState.h"
#include "services/Settings.h"

#include <string>

// Rows shorter than 29 items end in zeros; only the first counts[stage] are used.
const LayerMergeBuild::Item LayerMergeBuild::buildItems[kStages][kMaxItems] = {
    {{1, 5},
     {1, 7},
     {3, 6},
     {3, 7},
     {3, 8},
     {3, 9},
     {4, 6},
     {4, 7},
     {4, 8},
     {5, 5},
     {5, 6},
     {5, 8},
     {5, 9}},
    {{6, 5},
     {5, 11},
     {6, 8},
     {6, 10},
     {2, 5},
     {2, 7},
     {2, 8},
     {3, 7},
     {3, 9},
     {3, 10},
     {5, 9},
     {4, 6},
     {4, 10},
     {1, 6},
     {1, 7}},
    {{6, 9},  {10, 8},  {6, 5}, {3, 7}, {6, 7}, {6, 11}, {2, 6}, {2, 8}, {3, 5},  {10, 6},
     {10, 9}, {10, 13}, {5, 5}, {5, 7}, {4, 5}, {4, 8},  {1, 6}, {9, 7}, {9, 10}, {9, 9}},
    {{6, 7},   {4, 5}, {6, 9}, {12, 10}, {5, 6},  {6, 12}, {2, 8}, {10, 10},
     {3, 5},   {2, 6}, {3, 8}, {10, 5},  {10, 6}, {10, 7}, {5, 9}, {12, 8},
     {12, 14}, {4, 9}, {1, 7}, {9, 8},   {9, 11}, {11, 7}, {11, 9}},
    {{13, 9}, {13, 12}, {14, 8}, {14, 12}, {14, 13}, {6, 7},  {3, 5},   {14, 14}, {14, 16}, {6, 6},
     {2, 7},  {3, 8},   {10, 8}, {5, 10},  {5, 11},  {12, 7}, {12, 9},  {12, 11}, {13, 8},  {4, 5},
     {4, 9},  {4, 10},  {1, 6},  {9, 11},  {9, 9},   {11, 6}, {13, 10}, {13, 13}, {13, 15}},
};

namespace {

std::string finishedKey(int stage) {
    return LayerMergeBuild::kFinishedKeyPrefix + std::to_string(stage);
}

} // namespace

int LayerMergeBuild::index() {
    // The upper bound is kStages itself, one past the last row, so callers have to rule out 5
    // before they index counts or buildItems.
    return MiniGameState::readIntInRange(kIndexKey, 0, 0, kStages);
}

int LayerMergeBuild::unlockedChains() {
    return unlockedChains(index());
}

int LayerMergeBuild::unlockedChains(int stage) {
    if (stage <= 0) {
        return 8;
    }
    // The formula below already reaches 14 at stage 3; at stage 4 it would give 16, more chains
    // than there are.
    if (stage >= 4) {
        return kChains;
    }
    return 8 + 2 * stage;
}

bool LayerMergeBuild::isFinished(int stage, int item) {
    if (stage < 0 || stage >= kStages || item < 0 || item >= counts[stage]) {
        return false;
    }
    const unsigned bits = static_cast<unsigned>(getIntSetting(finishedKey(stage).c_str(), 0));
    // A stored 5 means items 0 and 2 are finished. The longest row has 29 items, so the bits fit
    // one 32-bit setting.
    return (bits >> item & 1u) != 0;
}

bool LayerMergeBuild::needsBuildCheck(int kind, int level) {
    const int stage = index();
    // No row asks for an item below level 5, so low levels skip the search. The stage test must
    // come before counts[stage] is read.
    if (level <= 4 || stage >= kStages) {
        return false;
    }
    for (int i = 0; i < counts[stage]; ++i) {
        const Item& item = buildItems[stage][i];
        // The setting is read only for an item that matches, because the comparisons come first.
        if (item.kind == kind && item.level == level && !isFinished(stage, i)) {
            return true;
        }
    }
    return false;
}

void LayerMergeBuild::reset() {
    setIntSetting(kIndexKey, 0);
    // All stages are cleared, not just the current one, or old bits would show up again when a
    // later stage is reached.
    for (int stage = 0; stage < kStages; ++stage) {
        setIntSetting(finishedKey(stage).c_str(), 0);
    }
}

LayerMergeBuild* LayerMergeBuild::create() {
    return nullptr;
}
