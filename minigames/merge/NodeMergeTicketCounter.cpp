/*
 * Connects the shared ticket counter to the merge event: tally() hands out the static count by
 * reference, so changes made through it outlive the node, and eventRunning() needs at least one
 * second left.
 */
#include "minigames/merge/NodeMergeTicketCounter.h"

#include "engine/base/Create.h"
#include "minigames/merge/LayerMergeEvent.h"

int NodeMergeTicketCounter::count = 0;

NodeMergeTicketCounter* NodeMergeTicketCounter::create() {
    return engine::create<NodeMergeTicketCounter>();
}

bool NodeMergeTicketCounter::init() {
    return engine::Node::init();
}

int& NodeMergeTicketCounter::tally() {
    return NodeMergeTicketCounter::count;
}

bool NodeMergeTicketCounter::eventRunning() const {
    return LayerMergeEvent::secondsLeft() >= 1;
}
