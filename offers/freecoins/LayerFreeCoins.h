#pragma once

#include "engine/nodes/Layer.h"

// The free-coins offer: from level 31 on, up to four rewarded videos, each paying the three
// reward slots shown before it. This class is the offer's static state and, once built,
// its popup.
class LayerFreeCoins : public engine::Layer {
public:
    static constexpr int kFirstLevel = 31;
    static constexpr int kSlots = 3;

    // The rewards last rolled, which the next video pays: item kinds and counts.
    static int items[kSlots];
    static int counts[kSlots];

    // The offer is open from level 31 on.
    static bool isUnlocked();

    // The popup comes with its screen: until then there is none to open.
    static LayerFreeCoins* create();
    // Draws and shows the next three reward slots after `delay` seconds. Comes with the
    // popup.
    void rollRewards(float delay);
};
