#include "minigames/pairs/LayerMagicPairWinTickets.h"

#include "engine/base/Create.h"
#include "minigames/pairs/LayerMagicPairEvent.h"
#include "minigames/pairs/NodeMagicPairTicketCounter.h"

LayerMagicPairWinTickets* LayerMagicPairWinTickets::create() {
    return engine::create<LayerMagicPairWinTickets>();
}

bool LayerMagicPairWinTickets::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    float x = 0, y = 0, z = 0;
    LayerMagicPairEvent::levelsPlayable(x, y, z);
    before_ = TicketPanelProgress::of(x, y, z);
    LayerMagicPairEvent::addTickets(NodeMagicPairTicketCounter::count);
    LayerMagicPairEvent::levelsPlayable(x, y, z);
    after_ = TicketPanelProgress::of(x, y, z);
    return true;
}
