#pragma once

#include "engine/nodes/Layer.h"

// The watch-for-double offer: from level 60 on, every thirteenth time the lobby asks, it
// offers a rewarded video for 6000 coins. No end time, no icon.
class LayerWatchVideoX2 : public engine::Layer {
public:
    static constexpr const char* kAsksKey = "watchx2";
    static constexpr int kFirstLevel = 60;
    static constexpr int kEvery = 13;
    static constexpr int kRewardCoins = 6000;

    // Whether the lobby opens the offer now. While the offer has no popup nothing is
    // counted and the answer is false.
    static bool canAutoShow();
    // The rule, counting the ask: below level 60 false and nothing counted; else "watchx2"
    // goes up by one and the answer is whether its old value mod 13 is 12.
    static bool countAsk();

    // The popup comes with its screen: until then there is none to open.
    static LayerWatchVideoX2* create();

private:
    static constexpr bool hasPopup = false;
};
