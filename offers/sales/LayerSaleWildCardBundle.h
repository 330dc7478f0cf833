#pragma once

#include "engine/nodes/Layer.h"

// The popup of the wild-card bundle sale (lobby popup 10). It comes with the sale popups:
// until then `create` gives nothing and the lobby opens nothing.
class LayerSaleWildCardBundle : public engine::Layer {
public:
    static LayerSaleWildCardBundle* create();
};
