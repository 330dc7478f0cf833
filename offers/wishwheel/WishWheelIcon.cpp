/*
 * Supplies no lobby icon yet: create returns nullptr and bindNode does nothing.
 */
#include "offers/wishwheel/WishWheelIcon.h"

WishWheelIcon* WishWheelIcon::create() {
    return nullptr;
}

void WishWheelIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
