/*
 * Draws the add-cards card: buildFace loads the scene and finds the two number nodes, and refresh
 * writes the record's rank into them.
 */
#include "cardgame/NodeAddCardsCard.h"

#include "cardgame/CardKindSteps.h"
#include "engine/base/Create.h"
#include "engine/sprites/Sprite.h"
#include "services/UiNameTable.h"
#include "services/UiNodes.h"

NodeAddCardsCard* NodeAddCardsCard::create() {
    return engine::create<NodeAddCardsCard>();
}

void NodeAddCardsCard::buildFace() {
    // Cleared first, so a failed load leaves no pointers into the removed face.
    number_ = nullptr;
    back_ = nullptr;
    if (!loadFace(resourceName(kFaceEntry), 0)) {
        return;
    }
    number_ = childAt(facePanel_, {239, 241});
    back_ = childAt(facePanel_, {239, 243});
}

void NodeAddCardsCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
}

void NodeAddCardsCard::turnFaceUp() {}

void NodeAddCardsCard::refresh() {
    if (model.type != kType) {
        return;
    }
    CardKindSteps::showCardCount(number_, back_, model.rank);
}
