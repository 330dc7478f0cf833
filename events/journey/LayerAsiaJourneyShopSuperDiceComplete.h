#pragma once

#include "engine/nodes/Layer.h"

// The popup of a bought super-dice pack of the dice journey, which credits the pack itself.
// It comes with the journey's shops: until then `create` gives nullptr, so a caller must
// keep the purchase pending rather than take it.
class LayerAsiaJourneyShopSuperDiceComplete : public engine::Layer {
public:
    // The purchase code of the pack, 93 to 95, set before `create`.
    static int buyIndex;
    static LayerAsiaJourneyShopSuperDiceComplete* create();
};
