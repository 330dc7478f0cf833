#pragma once

#include "engine/nodes/Layer.h"

// The dream dash's path over its five maps (the lobby's popup 2). It comes with the
// event's screens: until then `create` gives nullptr.
class LayerDreamDashLevel : public engine::Layer {
public:
    static LayerDreamDashLevel* create();
};
