#pragma once

#include "engine/nodes/Layer.h"

// The merge panel of the level-complete popup: pays the merge tokens collected in the level
// into the merge tickets.
class LayerMergeWinTickets : public engine::Layer {
public:
    static LayerMergeWinTickets* create();
    bool init() override;

    // The tickets before and after this level's payment.
    int ticketsBefore() const { return ticketsBefore_; }
    int ticketsAfter() const { return ticketsAfter_; }

private:
    int ticketsBefore_ = 0;
    int ticketsAfter_ = 0;
};
