#pragma once

#include "engine/nodes/Layer.h"

// The offer of more stock cards for a video when the player gives up (from level 40): five
// cards once a calendar day, else three once per run of the app. The popup itself comes
// with its screen: until then `create` makes nothing and its callers go on without it.
class LayerExtraCardsOffer : public engine::Layer {
public:
    // The +3 offer was made in this run of the app.
    static bool hasShowAdd3;

    static bool canOfferFive();
    static bool canOfferThree();

    // nullptr until the popup is built.
    static LayerExtraCardsOffer* create();
};
