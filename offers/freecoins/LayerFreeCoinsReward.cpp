/*
 * `create` returns nullptr, so callers must cope without a reward popup.
 */
#include "offers/freecoins/LayerFreeCoinsReward.h"

LayerFreeCoinsReward* LayerFreeCoinsReward::create() {
    return nullptr;
}
