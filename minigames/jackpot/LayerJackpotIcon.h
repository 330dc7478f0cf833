#pragma once

#include "engine/nodes/Layer.h"

// The lobby icon of the jackpot drop board. It comes with the lobby's icon bars: until then
// `create` gives nothing and the lobby binds no icon.
class LayerJackpotIcon : public engine::Layer {
public:
    static LayerJackpotIcon* create();
    // Takes over the lobby's placeholder, shown only while the event runs (it first turns
    // every 5 tickets into a free drop), and adds the icon to `lobby` under its node
    // name. Comes with the icon.
    void bindNode(engine::Node* placeholder, engine::Node* lobby);
};
