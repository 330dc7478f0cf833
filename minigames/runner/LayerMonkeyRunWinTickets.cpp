/*
 * Pays the runner tokens of the level into the event while the panel initialises. If the base
 * layer fails to initialise, init() returns before pay(), so nothing is paid for a panel that was
 * not built.
 */
#include "minigames/runner/LayerMonkeyRunWinTickets.h"

#include "engine/base/Create.h"
#include "minigames/runner/LayerMonkeyRunEvent.h"
#include "minigames/runner/NodeMonkeyRunTicketCounter.h"

#include <tuple>

LayerMonkeyRunWinTickets* LayerMonkeyRunWinTickets::create() {
    return engine::create<LayerMonkeyRunWinTickets>();
}

bool LayerMonkeyRunWinTickets::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    std::tie(before_, after_) = TicketPanelProgress::pay(LayerMonkeyRunEvent::levelsPlayable,
                                                         LayerMonkeyRunEvent::addTickets,
                                                         NodeMonkeyRunTicketCounter::count);
    return true;
}
