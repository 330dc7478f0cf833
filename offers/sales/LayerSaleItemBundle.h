#pragma once

#include "engine/nodes/Layer.h"

// The popup of the item bundle sale (lobby popup 7). It comes with the sale popups: until
// then `create` gives nothing and the lobby opens nothing.
class LayerSaleItemBundle : public engine::Layer {
public:
    static LayerSaleItemBundle* create();
};
