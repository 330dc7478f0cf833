/*
 * Yields no icon: `create` returns nullptr and `bindNode` does nothing.
 */
#include "offers/sales/SalesIcon.h"

SalesIcon* SalesIcon::create() {
    return nullptr;
}

void SalesIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
