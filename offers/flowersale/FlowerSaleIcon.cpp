/*
 * Yields no icon: `create` returns nullptr and `bindNode` leaves both nodes untouched.
 */
#include "offers/flowersale/FlowerSaleIcon.h"

FlowerSaleIcon* FlowerSaleIcon::create() {
    return nullptr;
}

void FlowerSaleIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
