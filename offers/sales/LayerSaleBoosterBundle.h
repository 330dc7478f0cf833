#pragma once

#include "engine/nodes/Layer.h"

// The popup of the booster bundle sale (lobby popup 8). It comes with the sale popups: until
// then `create` gives nothing and the lobby opens nothing.
class LayerSaleBoosterBundle : public engine::Layer {
public:
    static LayerSaleBoosterBundle* create();
};
