#pragma once

#include "events/NodeWinTicketsPanel.h"

// The shell tower's panel on the level-complete popup: the bar of ten tickets. It pays
// nothing itself; the popup adds the level's ticket before it makes the panel, so the bar
// reads the same before and after.
class LayerShellWinTickets : public NodeWinTicketsPanel {
public:
    static LayerShellWinTickets* create();
    bool init() override;
};
