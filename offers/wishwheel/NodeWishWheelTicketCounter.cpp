#include "offers/wishwheel/NodeWishWheelTicketCounter.h"

#include "engine/base/Create.h"
#include "offers/wishwheel/LayerWishWheel.h"

int NodeWishWheelTicketCounter::count = 0;

NodeWishWheelTicketCounter* NodeWishWheelTicketCounter::create() {
    return engine::create<NodeWishWheelTicketCounter>();
}

bool NodeWishWheelTicketCounter::isRunning() const {
    return LayerWishWheel::secondsLeft() >= 1;
}
