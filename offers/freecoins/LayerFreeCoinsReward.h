#pragma once

#include "engine/nodes/Layer.h"

// The popup after a free-coins video, which flies the three rolled rewards. It comes with
// the offer's screens: until then `create` gives nullptr.
class LayerFreeCoinsReward : public engine::Layer {
public:
    static LayerFreeCoinsReward* create();
};
