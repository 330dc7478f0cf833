/*
 * Holds the bought pack's index; `create` returns nullptr, so callers must check.
 */
#include "offers/flowersale/LayerFlowerSaleComplete.h"

int LayerFlowerSaleComplete::buyIndex = 0;

LayerFlowerSaleComplete* LayerFlowerSaleComplete::create() {
    return nullptr;
}
