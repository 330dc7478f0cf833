/*
 * Moves the level's collected tokens into the saved express tickets while the panel is being
 * built, and keeps the figures its bar will need.
 */
#include "offers/treasureexpress/LayerTreasureExpressWinTickets.h"

#include "engine/base/Create.h"
#include "offers/treasureexpress/LayerTreasureExpress.h"
#include "offers/treasureexpress/NodeTreasureExpressTicketCounter.h"

LayerTreasureExpressWinTickets* LayerTreasureExpressWinTickets::create() {
    return engine::create<LayerTreasureExpressWinTickets>();
}

bool LayerTreasureExpressWinTickets::init() {
    if (!Node::init()) {
        return false;
    }
    const int before = LayerTreasureExpress::tickets();
    const int won = NodeTreasureExpressTicketCounter::count;
    NodeTreasureExpressTicketCounter::count = 0;
    LayerTreasureExpress::addTickets(won);
    // The total is read back because addTickets clamps, so it may differ from before + won.
    progress_ = TicketProgress::of(before, won, LayerTreasureExpress::tickets(), true);
    return true;
}
