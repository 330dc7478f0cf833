#pragma once

#include "engine/nodes/Layer.h"

// The popup of a bought wish-wheel pack, which credits the pack at the current multiplier
// as it opens. It comes with the wheel's screens: until then `create` gives nullptr, and a
// purchase waiting for it stays waiting.
class LayerWishWheelComplete : public engine::Layer {
public:
    static LayerWishWheelComplete* create();
};
