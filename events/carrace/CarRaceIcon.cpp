/*
 * Provides no icon: create returns nullptr and the other methods do nothing.
 */
#include "events/carrace/CarRaceIcon.h"

CarRaceIcon* CarRaceIcon::create() {
    return nullptr;
}

void CarRaceIcon::bindNode(engine::Node* /*placeholder*/, engine::Node* /*lobby*/) {}

void CarRaceIcon::playAdvanceEffect() {}
