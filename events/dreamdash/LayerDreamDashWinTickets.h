#pragma once

#include "events/NodeWinTicketsPanel.h"

// The dream dash's panel on the level-complete popup: it pays `starsWon` as dash tickets
// when it is created and shows the bar of 12 tickets and the dice to come.
class LayerDreamDashWinTickets : public NodeWinTicketsPanel {
public:
    // The won level's stars, set by the level-complete popup just before it makes the panel.
    static int starsWon;

    static LayerDreamDashWinTickets* create();
    bool init() override;
};
