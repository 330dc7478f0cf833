/*
 * Supplies no lobby icon yet: create returns nullptr and bindNode does nothing.
 */
#include "offers/treasurewheel/TreasureWheelIcon.h"

TreasureWheelIcon* TreasureWheelIcon::create() {
    return nullptr;
}

void TreasureWheelIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
