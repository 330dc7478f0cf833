/*
 * Stands in for the shell icon: no object, no binding.
 */
#include "events/shelltower/LayerShellIcon.h"

LayerShellIcon* LayerShellIcon::create() {
    return nullptr;
}

void LayerShellIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}
