#include "events/monopoly/LayerMonopolyWinTickets.h"

#include "engine/base/Create.h"
#include "events/monopoly/LayerMonopoly.h"
#include "ui/ItemStarBar.h"

LayerMonopolyWinTickets* LayerMonopolyWinTickets::create() {
    return engine::create<LayerMonopolyWinTickets>();
}

bool LayerMonopolyWinTickets::init() {
    if (!NodeWinTicketsPanel::init()) {
        return false;
    }
    const TicketBar bar(LayerMonopoly::kTicketsPerBar, LayerMonopoly::kDicePerBar);
    recordBefore(bar.read(LayerMonopoly::tickets(), LayerMonopoly::dice()));
    const int paid = starsAsTickets(ItemStarBar::stars());
    LayerMonopoly::addTickets(paid);
    recordAfter(bar.read(LayerMonopoly::tickets(), LayerMonopoly::dice()), paid);
    return true;
}
