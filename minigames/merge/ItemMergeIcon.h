#pragma once

#include "engine/nodes/Node.h"

// The lobby icon of the merge event. It comes with the lobby's icon bars: until then `create`
// gives nothing and the lobby binds no icon.
class ItemMergeIcon : public engine::Node {
public:
    static ItemMergeIcon* create();
    // Takes over the lobby's placeholder, shown only while the event runs, and adds the
    // icon to `lobby` under its node name. Comes with the icon.
    void bindNode(engine::Node* placeholder, engine::Node* lobby);
};
