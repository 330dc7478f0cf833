/*
 * Keeps the token tally in a static that outlives the HUD node, and ties the counter to the
 * wheel's remaining time.
 */
#include "offers/wishwheel/NodeWishWheelTicketCounter.h"

#include "engine/base/Create.h"
#include "offers/wishwheel/LayerWishWheel.h"

int NodeWishWheelTicketCounter::count = 0;

NodeWishWheelTicketCounter* NodeWishWheelTicketCounter::create() {
    return engine::create<NodeWishWheelTicketCounter>();
}

bool NodeWishWheelTicketCounter::eventRunning() const {
    return LayerWishWheel::secondsLeft() >= 1;
}
