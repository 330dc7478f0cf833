#pragma once

#include "engine/nodes/Layer.h"

// The popup that asks before quitting a level in which event items were collected. It
// comes with its screen: until then `create` makes nothing.
class LayerConfirmQuitLevel : public engine::Layer {
public:
    // Tickets of the pairs game, the merge event, the wish wheel or the treasure express
    // were collected in this level (the runner's tickets and the stars do not count).
    static bool hasItemsToLose();
    // nullptr until the popup is built.
    static LayerConfirmQuitLevel* create();
};
