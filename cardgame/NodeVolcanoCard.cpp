/*
 * Pins the record's type to 8 and plays the card's exit through two separate calls. playRemoval
 * starts the lift and the shake; fadeAway later ends the picture's motion, fades it and takes the
 * card out of its parent.
 */
#include "cardgame/NodeVolcanoCard.h"

#include "cardgame/CardKindSteps.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/sprites/Sprite.h"
#include "services/UiNameTable.h"

NodeVolcanoCard* NodeVolcanoCard::create() {
    return engine::create<NodeVolcanoCard>();
}

void NodeVolcanoCard::buildFace() {
    model.type = kType;
    loadFace(resourceName(kFaceEntry), 0);
}

void NodeVolcanoCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
    model.type = kType;
}

void NodeVolcanoCard::turnFaceUp() {
    if (coverIds.empty()) {
        doExit(AnimTurnUp);
    }
}

void NodeVolcanoCard::refresh() {}

void NodeVolcanoCard::playRemoval() {
    runAction(CardKindSteps::liftToMiddle());
    CardKindSteps::shakeOnce(picture_);
}

void NodeVolcanoCard::fadeAway() {
    // Without a picture no fade can run to trigger the removal, so the card leaves at once.
    if (picture_ == nullptr) {
        removeFromParent();
        return;
    }
    // Must come before the fade is started, or it would cancel the fade and the removal with it.
    picture_->stopAllActions();
    if (engine::Node* parent = picture_->getParent()) {
        parent->stopAllActions();
    }
    engine::RefPtr<NodeVolcanoCard> keep(this);
    picture_->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.5f),
                                 engine::CallFunc::create([keep] { keep->removeFromParent(); })));
}
