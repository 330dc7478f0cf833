#pragma once

#include "engine/nodes/Layer.h"

// The lobby icon of the dice board. It comes with the lobby's icon bars: until then `create`
// gives nothing and the lobby binds no icon.
class LayerMonopolyIcon : public engine::Layer {
public:
    static LayerMonopolyIcon* create();
    // Takes over the lobby's placeholder, shown only while the board runs, and adds the
    // icon to `lobby` under its node name. Comes with the icon.
    void bindNode(engine::Node* placeholder, engine::Node* lobby);
};
