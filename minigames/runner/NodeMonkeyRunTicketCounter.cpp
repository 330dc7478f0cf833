/*
 * Connects the shared ticket counter to the runner event through the static count and the seconds
 * left.
 */
#include "minigames/runner/NodeMonkeyRunTicketCounter.h"

#include "engine/base/Create.h"
#include "minigames/runner/LayerMonkeyRunEvent.h"

int NodeMonkeyRunTicketCounter::count = 0;

NodeMonkeyRunTicketCounter* NodeMonkeyRunTicketCounter::create() {
    return engine::create<NodeMonkeyRunTicketCounter>();
}

bool NodeMonkeyRunTicketCounter::init() {
    return engine::Node::init();
}

// Only the display is refreshed and count is not reset here, so 3 tokens from the first attempt
// remain 3.
void NodeMonkeyRunTicketCounter::onLevelRestart() {
    refresh();
}

int& NodeMonkeyRunTicketCounter::tally() {
    return NodeMonkeyRunTicketCounter::count;
}

bool NodeMonkeyRunTicketCounter::eventRunning() const {
    return LayerMonkeyRunEvent::secondsLeft() >= 1;
}
