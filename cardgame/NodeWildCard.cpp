/*
 * Shows a fixed face and pins the record's type to 5, at the face build and after each record
 * takeover; turning and refreshing do nothing.
 */
#include "cardgame/NodeWildCard.h"

#include "engine/base/Create.h"
#include "services/UiNameTable.h"

NodeWildCard* NodeWildCard::create() {
    return engine::create<NodeWildCard>();
}

void NodeWildCard::buildFace() {
    model.type = kType;
    loadFace(resourceName(kFaceEntry), 0);
}

void NodeWildCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
    model.type = kType;
}

void NodeWildCard::turnFaceUp() {}

void NodeWildCard::refresh() {
    // No counter overlays on the wild card.
}
