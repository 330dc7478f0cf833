#pragma once

#include "ui/NodeTicketCounter.h"

// The game HUD's counter of the express tokens collected in the level being played.
class NodeTreasureExpressTicketCounter : public NodeTicketCounter {
public:
    // The tokens of this level; 0 each time a counter is bound to a HUD, and once the
    // level-win panel has paid them into the express.
    static int count;

    static NodeTreasureExpressTicketCounter* create();

protected:
    int& tally() override { return count; }
    bool eventRunning() const override;
};
