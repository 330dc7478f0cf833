/*
 * Yields no icon: `create` returns nullptr and `bindNode` does nothing.
 */
#include "offers/freecoins/NodeFreeCoinsIcon.h"

NodeFreeCoinsIcon* NodeFreeCoinsIcon::create() {
    return nullptr;
}

void NodeFreeCoinsIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
