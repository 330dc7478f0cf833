#pragma once

#include "engine/nodes/Node.h"

// The HUD's five-more-cards button, shown when the stock runs out. Comes with the game HUD
// widgets; the card table already shows and hides it.
class ItemAddFiveButton : public engine::Node {
public:
    // Shows and hides the button; its looks come with the HUD widgets.
    void show();
    void hide();
};
