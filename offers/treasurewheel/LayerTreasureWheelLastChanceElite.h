#pragma once

#include "engine/nodes/Layer.h"

// The elite last-chance popup shown on the first close of the treasure wheel. It comes
// with the wheel's popups: until then `create` gives nothing.
class LayerTreasureWheelLastChanceElite : public engine::Layer {
public:
    static LayerTreasureWheelLastChanceElite* create();
    // Plays the closing timeline and removes the popup after 1/3 s. Comes with the popup.
    void hide();
};
