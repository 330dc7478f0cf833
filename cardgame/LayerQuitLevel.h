#pragma once

#include "engine/nodes/Layer.h"

// The popup that confirms leaving a level. It comes with its screen: until then `create`
// makes nothing.
class LayerQuitLevel : public engine::Layer {
public:
    // nullptr until the popup is built.
    static LayerQuitLevel* create();
};
