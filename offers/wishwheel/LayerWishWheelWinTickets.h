#pragma once

#include "engine/nodes/Node.h"
#include "offers/TicketProgress.h"

// The wish wheel's panel on the level-complete popup: it moves the tokens collected in the
// level into the wheel's tickets as it is made. Its bar and badge come with the wheel's
// screens; the progress they will show is kept here.
class LayerWishWheelWinTickets : public engine::Node {
public:
    static LayerWishWheelWinTickets* create();
    // Adds NodeWishWheelTicketCounter::count to the wheel's tickets and sets the count of
    // the level back to 0, so a level's tokens are paid once.
    bool init() override;

    const TicketProgress& progress() const { return progress_; }

private:
    TicketProgress progress_;
};
