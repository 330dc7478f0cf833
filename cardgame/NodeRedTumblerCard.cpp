/*
 * Makes the red tumbler through the shared create helper; counting and drawing come from the base
 * class.
 */
#include "cardgame/NodeRedTumblerCard.h"

#include "engine/base/Create.h"

NodeRedTumblerCard* NodeRedTumblerCard::create() {
    return engine::create<NodeRedTumblerCard>();
}
