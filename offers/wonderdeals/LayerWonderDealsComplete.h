#pragma once

#include "engine/nodes/Layer.h"

// The popup of a bought deal, which credits the deal. It comes with the deals' screens:
// until then `create` gives nullptr.
class LayerWonderDealsComplete : public engine::Layer {
public:
    static LayerWonderDealsComplete* create();
};
