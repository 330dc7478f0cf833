#pragma once

#include "engine/nodes/Layer.h"

// The popup of a bought magical-sale pack (texts only; the purchase completion grants the
// pack). It comes with the sale's screens: until then `create` gives nullptr.
class LayerMagicalSaleComplete : public engine::Layer {
public:
    static LayerMagicalSaleComplete* create();
};
