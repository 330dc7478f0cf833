/*
 * Yields no icon: `create` returns nullptr and `bindNode` does nothing.
 */
#include "offers/magicalsale/MagicalSaleIcon.h"

MagicalSaleIcon* MagicalSaleIcon::create() {
    return nullptr;
}

void MagicalSaleIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
