/*
 * Joins the shared win panel to the dream dash: init pays starsWon using that event's bar sizes
 * and counters, so starsWon must be set beforehand.
 */
#include "events/dreamdash/LayerDreamDashWinTickets.h"

#include "engine/base/Create.h"
#include "events/dreamdash/LayerDreamDash.h"

int LayerDreamDashWinTickets::starsWon = 0;

LayerDreamDashWinTickets* LayerDreamDashWinTickets::create() {
    return engine::create<LayerDreamDashWinTickets>();
}

bool LayerDreamDashWinTickets::init() {
    // Paying only after the base succeeds means a failed init adds no tickets.
    if (!NodeWinTicketsPanel::init()) {
        return false;
    }
    payStars(TicketBar(LayerDreamDash::kTicketsPerBar, LayerDreamDash::kDicePerBar),
             LayerDreamDash::tickets, LayerDreamDash::dice, LayerDreamDash::addTickets, starsWon);
    return true;
}
