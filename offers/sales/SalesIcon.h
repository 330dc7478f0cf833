#pragma once

#include "engine/nodes/Node.h"

// The lobby icon of the timed sales. It comes with the lobby's icon bars: until then `create`
// gives nothing and the lobby binds no icon.
class SalesIcon : public engine::Node {
public:
    static SalesIcon* create();
    // Takes over the lobby's placeholder, shown only while a sale runs (it first starts a
    // sale when one is due), and adds the icon to `lobby` under its node name. Comes with
    // the icon.
    void bindNode(engine::Node* placeholder, engine::Node* lobby);
};
