#pragma once

#include "engine/nodes/Node.h"

// The lobby icon of the car race. It comes with the lobby's icon bars: until then `create`
// gives nothing and the lobby binds no icon.
class CarRaceIcon : public engine::Node {
public:
    static CarRaceIcon* create();
    // Takes over the lobby's placeholder, shown only while the race runs, and adds the
    // icon to `lobby` under its node name. Comes with the icon.
    void bindNode(engine::Node* placeholder, engine::Node* lobby);
    // Two steps of the car-advance effect on the icon after a won level. Comes with the
    // icon.
    void playAdvanceEffect();
};
