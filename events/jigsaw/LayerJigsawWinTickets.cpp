/*
 * Pays the won level's stars into the jigsaw tickets during init, handing payStars the event's
 * accessors as functions. A failed base init returns before that, so nothing is paid.
 */
#include "events/jigsaw/LayerJigsawWinTickets.h"

#include "engine/base/Create.h"
#include "events/jigsaw/LayerJigsaw.h"
#include "ui/ItemStarBar.h"

LayerJigsawWinTickets* LayerJigsawWinTickets::create() {
    return engine::create<LayerJigsawWinTickets>();
}

bool LayerJigsawWinTickets::init() {
    if (!NodeWinTicketsPanel::init()) {
        return false;
    }
    payStars(TicketBar(LayerJigsaw::kTicketsPerBar, LayerJigsaw::kDicePerBar), LayerJigsaw::tickets,
             LayerJigsaw::dice, LayerJigsaw::addTickets, ItemStarBar::stars());
    return true;
}
