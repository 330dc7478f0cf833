#pragma once

#include "engine/nodes/Layer.h"

// The popup of a bought flower pack. It comes with the sale's screens: until then `create`
// gives nullptr.
class LayerFlowerSaleComplete : public engine::Layer {
public:
    // The pack bought, 0..2, set before `create`.
    static int buyIndex;

    static LayerFlowerSaleComplete* create();
};
