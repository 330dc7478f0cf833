/*
 * Pins the record's type to 24, both when the face is built and after each record takeover, so the
 * type in the incoming data does not matter.
 */
#include "cardgame/NodeRedWildCard.h"

#include "engine/base/Create.h"
#include "services/UiNameTable.h"

NodeRedWildCard* NodeRedWildCard::create() {
    return engine::create<NodeRedWildCard>();
}

void NodeRedWildCard::buildFace() {
    model.type = kType;
    loadFace(resourceName(kFaceEntry), 0);
}

void NodeRedWildCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
    model.type = kType;
}

void NodeRedWildCard::turnFaceUp() {}

void NodeRedWildCard::refresh() {
    NodeCard::refresh();
}
