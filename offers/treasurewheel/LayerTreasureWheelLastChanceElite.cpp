/*
 * Supplies no popup yet: create returns nullptr and hide does nothing.
 */
#include "offers/treasurewheel/LayerTreasureWheelLastChanceElite.h"

LayerTreasureWheelLastChanceElite* LayerTreasureWheelLastChanceElite::create() {
    return nullptr;
}

void LayerTreasureWheelLastChanceElite::hide() {}
