/*
 * Loads a plain face and turns it up through doExit once coverIds is empty; the record goes
 * straight to the base class and refresh draws nothing.
 */
#include "cardgame/NodeMoleCatcherCard.h"

#include "engine/base/Create.h"
#include "services/UiNameTable.h"

NodeMoleCatcherCard* NodeMoleCatcherCard::create() {
    return engine::create<NodeMoleCatcherCard>();
}

void NodeMoleCatcherCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
}

void NodeMoleCatcherCard::turnFaceUp() {
    if (coverIds.empty()) {
        doExit(AnimTurnUp);
    }
}

void NodeMoleCatcherCard::refresh() {}

void NodeMoleCatcherCard::buildFace() {
    loadFace(resourceName(kFaceEntry), 0);
}
