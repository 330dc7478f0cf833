#include "events/dreamdash/LayerDreamDashWinTickets.h"

#include "engine/base/Create.h"
#include "events/dreamdash/LayerDreamDash.h"

int LayerDreamDashWinTickets::starsWon = 0;

LayerDreamDashWinTickets* LayerDreamDashWinTickets::create() {
    return engine::create<LayerDreamDashWinTickets>();
}

bool LayerDreamDashWinTickets::init() {
    if (!NodeWinTicketsPanel::init()) {
        return false;
    }
    const TicketBar bar(LayerDreamDash::kTicketsPerBar, LayerDreamDash::kDicePerBar);
    recordBefore(bar.read(LayerDreamDash::tickets(), LayerDreamDash::dice()));
    const int paid = starsAsTickets(starsWon);
    LayerDreamDash::addTickets(paid);
    recordAfter(bar.read(LayerDreamDash::tickets(), LayerDreamDash::dice()), paid);
    return true;
}
