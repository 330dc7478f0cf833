/*
 * Pays the won level's stars into the board's tickets during init, after the base panel succeeds.
 * Every successful init pays, so one win should create one panel only.
 */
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
    payStars(TicketBar(LayerMonopoly::kTicketsPerBar, LayerMonopoly::kDicePerBar),
             LayerMonopoly::tickets, LayerMonopoly::dice, LayerMonopoly::addTickets,
             ItemStarBar::stars());
    return true;
}
