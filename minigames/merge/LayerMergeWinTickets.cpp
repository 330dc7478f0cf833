/*
 * Pays the level's token count into the ticket balance during init, reading the balance on both
 * sides. The count is not cleared here, so every panel created pays it again.
 */
#include "minigames/merge/LayerMergeWinTickets.h"

#include "engine/base/Create.h"
#include "minigames/merge/ItemBlueChest.h"
#include "minigames/merge/NodeMergeTicketCounter.h"

LayerMergeWinTickets* LayerMergeWinTickets::create() {
    return engine::create<LayerMergeWinTickets>();
}

bool LayerMergeWinTickets::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    ticketsBefore_ = ItemBlueChest::tickets();
    ItemBlueChest::addTickets(NodeMergeTicketCounter::count);
    ticketsAfter_ = ItemBlueChest::tickets();
    return true;
}
