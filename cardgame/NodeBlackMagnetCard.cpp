/*
 * Holds the factory alone; colour and face come from the overrides.
 */
#include "cardgame/NodeBlackMagnetCard.h"

#include "engine/base/Create.h"

NodeBlackMagnetCard* NodeBlackMagnetCard::create() {
    return engine::create<NodeBlackMagnetCard>();
}
