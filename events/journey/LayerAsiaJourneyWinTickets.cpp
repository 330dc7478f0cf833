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
    const TicketBar bar(LayerAsiaJourney::kTicketsPerBar, LayerAsiaJourney::kDicePerBar);
    recordBefore(bar.read(LayerAsiaJourney::tickets(), LayerAsiaJourney::dice()));
    const int paid = starsAsTickets(ItemStarBar::stars());
    LayerAsiaJourney::addTickets(paid);
    recordAfter(bar.read(LayerAsiaJourney::tickets(), LayerAsiaJourney::dice()), paid);
    return true;
}
