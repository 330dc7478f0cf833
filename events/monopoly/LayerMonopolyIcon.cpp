/*
 * Stands in for the board's icon: no object, no binding.
 */
#include "events/monopoly/LayerMonopolyIcon.h"

LayerMonopolyIcon* LayerMonopolyIcon::create() {
    return nullptr;
}

void LayerMonopolyIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
