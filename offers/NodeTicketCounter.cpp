/*
 * Runs a HUD ticket counter on a count owned by the event's subclass. bindNode() comes first,
 * since it zeroes that count; flyTickets() then adds to it and rewrites the text.
 */
#include "offers/NodeTicketCounter.h"

#include "engine/base/Log.h"
#include "offers/IntClamp.h"

void NodeTicketCounter::bindNode(engine::Node* placeholder, engine::Node* host) {
    levelCount() = 0;
    // Read once so that the placeholder and the counter get the same visibility.
    const bool running = isRunning();
    placeholder_ = placeholder;
    if (placeholder == nullptr) {
        engine::Log::warning(std::string(counterName()) + ": no placeholder to bind");
    } else {
        placeholder->setVisible(running);
    }
    setVisible(running);
    if (host == nullptr) {
        // A node that already has a parent stays there, so binding again does not add it twice.
        engine::Log::warning(std::string(counterName()) + ": no host to join");
    } else if (getParent() == nullptr) {
        host->addChild(this);
    }
    refresh();
}

void NodeTicketCounter::refresh() {
    text_ = "x" + std::to_string(levelCount());
}

void NodeTicketCounter::flyTickets(const engine::Vec2& /*from*/, int n) {
    if (n < 0) {
        engine::Log::warning(std::string(counterName()) + ": " + std::to_string(n) +
                             " tickets on a card ignored");
        return;
    }
    // A reference, so the sum lands in the event's own count; 2147483646 plus 5 stops at
    // 2147483647.
    int& count = levelCount();
    count = addClamped(count, n);
    refresh();
}
