/*
 * Connects the shared ticket counter to the pairs event. The count is static, so
 * LayerMagicPairWinTickets can pay it out without holding a counter node, and eventRunning() turns
 * false below one second left.
 */
#include "minigames/pairs/NodeMagicPairTicketCounter.h"

#include "engine/base/Create.h"
#include "minigames/pairs/LayerMagicPairEvent.h"

int NodeMagicPairTicketCounter::count = 0;

NodeMagicPairTicketCounter* NodeMagicPairTicketCounter::create() {
    return engine::create<NodeMagicPairTicketCounter>();
}

bool NodeMagicPairTicketCounter::init() {
    return engine::Node::init();
}

int& NodeMagicPairTicketCounter::tally() {
    return NodeMagicPairTicketCounter::count;
}

bool NodeMagicPairTicketCounter::eventRunning() const {
    return LayerMagicPairEvent::secondsLeft() >= 1;
}
