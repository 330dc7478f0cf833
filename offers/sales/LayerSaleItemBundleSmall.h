#pragma once

#include "engine/nodes/Layer.h"

// The popup of the small item bundle sale (lobby popup 9). It comes with the sale popups:
// until then `create` gives nothing and the lobby opens nothing.
class LayerSaleItemBundleSmall : public engine::Layer {
public:
    static LayerSaleItemBundleSmall* create();
};
