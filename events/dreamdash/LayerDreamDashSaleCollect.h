#pragma once

#include "engine/nodes/Layer.h"

// The popup of a bought pack of the dash dice sale; the purchase completion grants the pack.
// It comes with the event's screens: until then `create` gives nullptr and there is no
// popup to fill.
class LayerDreamDashSaleCollect : public engine::Layer {
public:
    // Fills the item slots of pack 0 to 2. Comes with the popup.
    void show(int pack);
    static LayerDreamDashSaleCollect* create();
};
