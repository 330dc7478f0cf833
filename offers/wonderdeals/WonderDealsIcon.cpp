/*
 * Supplies no lobby icon yet: create returns nullptr and bindNode does nothing.
 */
#include "offers/wonderdeals/WonderDealsIcon.h"

WonderDealsIcon* WonderDealsIcon::create() {
    return nullptr;
}

void WonderDealsIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
