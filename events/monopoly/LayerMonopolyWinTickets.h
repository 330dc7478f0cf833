#pragma once

#include "events/NodeWinTicketsPanel.h"

// The dice board's panel on the level-complete popup: it pays the won level's stars as
// tickets when it is created and shows the bar of 12 tickets and the dice to come.
class LayerMonopolyWinTickets : public NodeWinTicketsPanel {
public:
    static LayerMonopolyWinTickets* create();
    bool init() override;
};
