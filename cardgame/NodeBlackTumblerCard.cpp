/*
 * Holds the factory alone; type, colour and effect are overrides.
 */
#include "cardgame/NodeBlackTumblerCard.h"

#include "engine/base/Create.h"

NodeBlackTumblerCard* NodeBlackTumblerCard::create() {
    return engine::create<NodeBlackTumblerCard>();
}
