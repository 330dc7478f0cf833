#include "minigames/runner/LayerMonkeyRunWinTickets.h"

#include "engine/base/Create.h"
#include "minigames/runner/LayerMonkeyRunEvent.h"
#include "minigames/runner/NodeMonkeyRunTicketCounter.h"

LayerMonkeyRunWinTickets* LayerMonkeyRunWinTickets::create() {
    return engine::create<LayerMonkeyRunWinTickets>();
}

bool LayerMonkeyRunWinTickets::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    float x = 0, y = 0, z = 0;
    LayerMonkeyRunEvent::levelsPlayable(x, y, z);
    before_ = TicketPanelProgress::of(x, y, z);
    LayerMonkeyRunEvent::addTickets(NodeMonkeyRunTicketCounter::count);
    LayerMonkeyRunEvent::levelsPlayable(x, y, z);
    after_ = TicketPanelProgress::of(x, y, z);
    return true;
}
