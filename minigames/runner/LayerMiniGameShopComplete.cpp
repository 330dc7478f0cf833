/*
 * Keeps the reward counts and item kinds by slot, in argument order; create() returns nullptr, so
 * callers have to allow for no popup.
 */
#include "minigames/runner/LayerMiniGameShopComplete.h"

int LayerMiniGameShopComplete::type = 0;

LayerMiniGameShopComplete* LayerMiniGameShopComplete::create() {
    return nullptr;
}

void LayerMiniGameShopComplete::setRewardCounts(int a, int b, int c) {
    counts_[0] = a;
    counts_[1] = b;
    counts_[2] = c;
}

void LayerMiniGameShopComplete::setRewardItems(GameItem a, GameItem b, GameItem c) {
    items_[0] = a;
    items_[1] = b;
    items_[2] = c;
}
