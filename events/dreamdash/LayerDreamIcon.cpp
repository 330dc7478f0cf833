/*
 * Provides no icon: create returns nullptr and bindNode does nothing.
 */
#include "events/dreamdash/LayerDreamIcon.h"

LayerDreamIcon* LayerDreamIcon::create() {
    return nullptr;
}

void LayerDreamIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
