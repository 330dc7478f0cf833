/*
 * Rolls a value as soon as the card's data arrives and shows it as a count and a dice picture. The
 * roll goes into both diceValue and the rank, and refresh draws it on the nodes that buildFace
 * found.
 */
#include "cardgame/NodeDiceCard.h"

#include "cardgame/CardKindSteps.h"
#include "engine/base/Create.h"
#include "engine/platform/Random48.h"
#include "engine/sprites/Sprite.h"
#include "services/UiNameTable.h"
#include "services/UiNodes.h"

NodeDiceCard* NodeDiceCard::create() {
    return engine::create<NodeDiceCard>();
}

void NodeDiceCard::buildFace() {
    // Cleared before the load, so a failed load leaves null and not nodes of an earlier face.
    number_ = nullptr;
    back_ = nullptr;
    dice_ = nullptr;
    if (!loadFace(resourceName(kFaceEntry), 0)) {
        return;
    }
    number_ = childAt(facePanel_, {239, 240, 241});
    back_ = childAt(facePanel_, {239, 240, 243});
    dice_ = childAt(facePanel_, {239, 244});
}

void NodeDiceCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
    // Rolled after the base call so the record's own rank cannot replace it; a draw of 17 gives 17
    // % 6 + 1 = 6.
    diceValue = static_cast<int>(engine::Random48::next() % 6) + 1;
    model.rank = diceValue;
    refresh();
}

void NodeDiceCard::turnFaceUp() {}

void NodeDiceCard::refresh() {
    if (model.type != kType) {
        return;
    }
    CardKindSteps::showCardCount(number_, back_, model.rank);
    if (auto* dice = dynamic_cast<engine::Sprite*>(dice_);
        dice != nullptr && diceValue >= 1 && diceValue <= 6) {
        dice->setSpriteFrame("edi/redice" + std::to_string(diceValue) + ".png");
    }
}

void NodeDiceCard::playRoll() {
    CardKindSteps::play(getFaceTimeline(), 100, 160, false);
}
