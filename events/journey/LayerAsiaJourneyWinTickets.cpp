/*
 * Pays the won level's stars into the journey's tickets during init, once the base panel has been
 * set up. The star count is read at that moment, so it must be final before create.
 */
#include "events/journey/LayerAsiaJourneyWinTickets.h"

#include "engine/base/Create.h"
#include "events/journey/LayerAsiaJourney.h"
#include "ui/ItemStarBar.h"

LayerAsiaJourneyWinTickets* LayerAsiaJourneyWinTickets::create() {
    return engine::create<LayerAsiaJourneyWinTickets>();
}

bool LayerAsiaJourneyWinTickets::init() {
    if (!NodeWinTicketsPanel::init()) {
        return false;
    }
    payStars(TicketBar(LayerAsiaJourney::kTicketsPerBar, LayerAsiaJourney::kDicePerBar),
             LayerAsiaJourney::tickets, LayerAsiaJourney::dice, LayerAsiaJourney::addTickets,
             ItemStarBar::stars());
    return true;
}
