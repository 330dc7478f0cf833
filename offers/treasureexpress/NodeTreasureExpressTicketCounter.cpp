/*
 * Keeps the token tally in a static, so it outlives the HUD node and can be read after the level;
 * the event counts as running while at least one second is left.
 */
#include "offers/treasureexpress/NodeTreasureExpressTicketCounter.h"

#include "engine/base/Create.h"
#include "offers/treasureexpress/LayerTreasureExpress.h"

int NodeTreasureExpressTicketCounter::count = 0;

NodeTreasureExpressTicketCounter* NodeTreasureExpressTicketCounter::create() {
    return engine::create<NodeTreasureExpressTicketCounter>();
}

bool NodeTreasureExpressTicketCounter::eventRunning() const {
    return LayerTreasureExpress::secondsLeft() >= 1;
}
