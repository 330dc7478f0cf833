#pragma once

#include "events/NodeWinTicketsPanel.h"

// The dice journey's panel on the level-complete popup: it pays the won level's stars as
// tickets when it is created and shows the bar of 12 tickets and the dice to come.
class LayerAsiaJourneyWinTickets : public NodeWinTicketsPanel {
public:
    static LayerAsiaJourneyWinTickets* create();
    bool init() override;
};
