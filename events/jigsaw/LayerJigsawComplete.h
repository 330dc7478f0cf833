#pragma once

#include "engine/nodes/Layer.h"

// The popup of a bought jigsaw dice pack, which credits the pack itself. It comes with the
// event's shop: until then `create` gives nullptr, so a caller must keep the purchase
// pending rather than take it.
class LayerJigsawComplete : public engine::Layer {
public:
    // The purchase code of the pack, 87 to 89, set before `create`.
    static int buyIndex;
    static LayerJigsawComplete* create();
};
