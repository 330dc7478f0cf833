#pragma once

#include "minigames/TicketPanelProgress.h"

#include "engine/nodes/Layer.h"

// The pairs panel of the level-complete popup: pays the pairs tokens collected in the
// level into the event and keeps where the ticket bar stood before and after.
class LayerMagicPairWinTickets : public engine::Layer {
public:
    static LayerMagicPairWinTickets* create();
    bool init() override;

    const TicketPanelProgress& before() const { return before_; }
    const TicketPanelProgress& after() const { return after_; }

private:
    TicketPanelProgress before_;
    TicketPanelProgress after_;
};
