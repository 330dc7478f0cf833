/*
 * Gates the offer by level and holds the rolled rewards, which start as three equal slots; no
 * popup is created and `rollRewards` changes nothing.
 */
#include "offers/freecoins/LayerFreeCoins.h"

#include "cardgame/LevelData.h"

int LayerFreeCoins::items[LayerFreeCoins::kSlots] = {11, 11, 11};
int LayerFreeCoins::counts[LayerFreeCoins::kSlots] = {1000, 1000, 1000};

bool LayerFreeCoins::isUnlocked() {
    return LevelData::level() >= kFirstLevel;
}

LayerFreeCoins* LayerFreeCoins::create() {
    return nullptr;
}

void LayerFreeCoins::rollRewards(float /*delay*/) {}
