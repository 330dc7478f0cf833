#pragma once

#include "engine/nodes/Layer.h"

// The car race's start popup (the lobby's popup 19). It comes with the race screen: until
// then `create` gives nullptr.
class LayerCarRaceStart : public engine::Layer {
public:
    static LayerCarRaceStart* create();
};
