/*
 * Pays the pairs tokens of the level into the event while the panel initialises. The payment is
 * part of init(), so building a panel is not a neutral act: it goes through pay().
 */
#include "minigames/pairs/LayerMagicPairWinTickets.h"

#include "engine/base/Create.h"
#include "minigames/pairs/LayerMagicPairEvent.h"
#include "minigames/pairs/NodeMagicPairTicketCounter.h"

#include <tuple>

LayerMagicPairWinTickets* LayerMagicPairWinTickets::create() {
    return engine::create<LayerMagicPairWinTickets>();
}

bool LayerMagicPairWinTickets::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // The pair that pay() returns is unpacked into the two members, the state before the payment
    // first.
    std::tie(before_, after_) = TicketPanelProgress::pay(LayerMagicPairEvent::levelsPlayable,
                                                         LayerMagicPairEvent::addTickets,
                                                         NodeMagicPairTicketCounter::count);
    return true;
}
