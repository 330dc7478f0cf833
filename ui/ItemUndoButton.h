#pragma once

#include "engine/nodes/Node.h"

// The HUD's undo button. Comes with the game HUD widgets; the card table already shows it.
class ItemUndoButton : public engine::Node {
public:
    // Shows the button when it is hidden. Comes with the HUD widgets.
    void show();
};
