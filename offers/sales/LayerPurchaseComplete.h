#pragma once

#include "engine/nodes/Layer.h"

// The bought popup of the five sale packs; `type` (pack 0..4) chooses its texts and items
// and is set before `create`. It comes with the sale popups: until then `create` gives
// nothing, so the purchase completion must keep the purchase pending rather than lose it.
class LayerPurchaseComplete : public engine::Layer {
public:
    static int type;
    static LayerPurchaseComplete* create();
};
