#pragma once

#include "engine/nodes/Node.h"

// The HUD's wild-card button. Comes with the game HUD widgets; the card table already
// calls it.
class ItemWildButton : public engine::Node {
public:
    // Draws the eye to the button after certain moves. Comes with the HUD widgets.
    void nudge();
};
