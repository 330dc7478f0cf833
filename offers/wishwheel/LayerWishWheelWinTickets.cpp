/*
 * Moves the level's collected tokens into the wheel's saved tickets while the panel is being
 * built, and keeps the figures its bar will need.
 */
#include "offers/wishwheel/LayerWishWheelWinTickets.h"

#include "engine/base/Create.h"
#include "offers/wishwheel/LayerWishWheel.h"
#include "offers/wishwheel/NodeWishWheelTicketCounter.h"

LayerWishWheelWinTickets* LayerWishWheelWinTickets::create() {
    return engine::create<LayerWishWheelWinTickets>();
}

bool LayerWishWheelWinTickets::init() {
    if (!Node::init()) {
        return false;
    }
    const int before = LayerWishWheel::tickets();
    const int won = NodeWishWheelTicketCounter::count;
    NodeWishWheelTicketCounter::count = 0;
    LayerWishWheel::addTickets(won);
    // Read back after the addition, since clamping can make the total differ from before + won.
    progress_ = TicketProgress::of(before, won, LayerWishWheel::tickets(), false);
    return true;
}
