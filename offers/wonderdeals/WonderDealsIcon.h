#pragma once

#include "engine/nodes/Node.h"

// The lobby icon of the wonder deals. It comes with the lobby's icon bars: until then
// `create` gives nothing and the lobby binds no icon.
class WonderDealsIcon : public engine::Node {
public:
    static WonderDealsIcon* create();
    // Takes over the lobby's placeholder, shown only while the deals run, and adds the
    // icon to `lobby` under its node name. Comes with the icon.
    void bindNode(engine::Node* placeholder, engine::Node* lobby);
};
