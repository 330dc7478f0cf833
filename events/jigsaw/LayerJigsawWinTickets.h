#pragma once

#include "events/NodeWinTicketsPanel.h"

// The jigsaw event's panel on the level-complete popup: it pays the won level's stars as
// tickets when it is created and shows the bar of 10 tickets and the dice to come.
class LayerJigsawWinTickets : public NodeWinTicketsPanel {
public:
    static LayerJigsawWinTickets* create();
    bool init() override;
};
