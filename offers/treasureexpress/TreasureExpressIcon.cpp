/*
 * Supplies no lobby icon yet: create returns nullptr and bindNode does nothing.
 */
#include "offers/treasureexpress/TreasureExpressIcon.h"

TreasureExpressIcon* TreasureExpressIcon::create() {
    return nullptr;
}

void TreasureExpressIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
