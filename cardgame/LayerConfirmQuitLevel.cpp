/*
 * Decides whether leaving a level would lose tickets by testing the shared static counts of four
 * ticket counters; one count above zero is enough, and create yields nullptr.
 */
#include "cardgame/LayerConfirmQuitLevel.h"

#include "minigames/merge/NodeMergeTicketCounter.h"
#include "minigames/pairs/NodeMagicPairTicketCounter.h"
#include "offers/treasureexpress/NodeTreasureExpressTicketCounter.h"
#include "offers/wishwheel/NodeWishWheelTicketCounter.h"

bool LayerConfirmQuitLevel::hasItemsToLose() {
    return NodeMagicPairTicketCounter::count > 0 || NodeMergeTicketCounter::count > 0 ||
           NodeWishWheelTicketCounter::count > 0 || NodeTreasureExpressTicketCounter::count > 0;
}

LayerConfirmQuitLevel* LayerConfirmQuitLevel::create() {
    return nullptr;
}
