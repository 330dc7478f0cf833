/*
 * Builds the black wild's face and holds its type at 25 whatever record it is given.
 */
#include "cardgame/NodeBlackWildCard.h"

#include "engine/base/Create.h"
#include "services/UiNameTable.h"

NodeBlackWildCard* NodeBlackWildCard::create() {
    return engine::create<NodeBlackWildCard>();
}

void NodeBlackWildCard::buildFace() {
    model.type = kType;
    loadFace(resourceName(kFaceEntry), 0);
}

void NodeBlackWildCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
    // The base call copies the whole record, type included, so this must follow it.
    model.type = kType;
}

void NodeBlackWildCard::turnFaceUp() {}

void NodeBlackWildCard::refresh() {
    NodeCard::refresh();
}
