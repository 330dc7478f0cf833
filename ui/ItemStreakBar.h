#pragma once

#include "engine/nodes/Node.h"

// The HUD's streak bar: the run of cards played in a row and its reward. Its slots, runs
// and reward come with the game HUD widgets; the card table already calls it.
class ItemStreakBar : public engine::Node {
public:
    // A card of kind `cardKind` was played; true when the run is one step short of its
    // reward. Comes with the HUD widgets: for now nothing advances and the answer is false.
    bool advance(int cardKind);
    // The run broke (a draw). Comes with the HUD widgets.
    void clear();
};
