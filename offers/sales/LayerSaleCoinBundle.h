#pragma once

#include "engine/nodes/Layer.h"

// The popup of the coin bundle sale (lobby popup 11). It comes with the sale popups: until
// then `create` gives nothing and the lobby opens nothing.
class LayerSaleCoinBundle : public engine::Layer {
public:
    static LayerSaleCoinBundle* create();
};
