#pragma once

#include "engine/nodes/Layer.h"

// The popup that asks before quitting a level in which event items were collected. It
// comes with its screen: until then `create` makes nothing, and no item is counted as
// lost since the event counters it lists are not there yet.
class LayerConfirmQuitLevel : public engine::Layer {
public:
    static bool hasItemsToLose();
    // nullptr until the popup is built.
    static LayerConfirmQuitLevel* create();
};
