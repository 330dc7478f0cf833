#pragma once

#include "engine/nodes/Layer.h"

// The popup of a bought extra-coins pack of the dice journey, which credits the pack itself.
// It comes with the journey's shops: until then `create` gives nullptr, so a caller must
// keep the purchase pending rather than take it.
class LayerAsiaJourneyShopExtraCoinsComplete : public engine::Layer {
public:
    // The purchase code of the pack, 90 to 92, set before `create`.
    static int buyIndex;
    static LayerAsiaJourneyShopExtraCoinsComplete* create();
};
