#pragma once

#include "engine/nodes/Node.h"
#include "offers/TicketProgress.h"

// The treasure express panel on the level-complete popup: it moves the tokens collected in the
// level into the express tickets as it is made. Its bar and badge come with the express
// screens; the progress they will show is kept here.
class LayerTreasureExpressWinTickets : public engine::Node {
public:
    static LayerTreasureExpressWinTickets* create();
    // Adds NodeTreasureExpressTicketCounter::count to the express tickets and sets the count of
    // the level back to 0, so a level's tokens are paid once.
    bool init() override;

    const TicketProgress& progress() const { return progress_; }

private:
    TicketProgress progress_;
};
