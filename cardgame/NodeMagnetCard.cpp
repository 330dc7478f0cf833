/*
 * Gives both magnet colours their face, their pull animation and their exit. buildFace finds the
 * rocking part and the glow inside the picture, playAttract animates them, and fadeAway lets go of
 * all three before the picture is gone.
 */
#include "cardgame/NodeMagnetCard.h"

#include "cardgame/CardKindSteps.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/sprites/Sprite.h"
#include "services/UiNameTable.h"
#include "services/UiNodes.h"

void NodeMagnetCard::buildFace() {
    rocker_ = nullptr;
    glow_ = nullptr;
    model.type = kType;
    if (!loadFace(resourceName(faceEntry()), 0)) {
        return;
    }
    rocker_ = childAt(picture_, {kRockerEntry});
    glow_ = childAt(rocker_, {kGlowEntry});
    if (glow_ != nullptr) {
        // The glow stays dark until playAttract shows it.
        glow_->setVisible(false);
    }
}

void NodeMagnetCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
}

void NodeMagnetCard::turnFaceUp() {
    if (coverIds.empty()) {
        doExit(AnimTurnUp);
    }
}

void NodeMagnetCard::refresh() {}

void NodeMagnetCard::playAttract() {
    runAction(CardKindSteps::liftToMiddle());
    if (glow_ != nullptr) {
        glow_->setVisible(true);
        // One pulse takes a second: half to fall to opacity 128, half to rise to 255.
        glow_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeTo::create(0.5f, 128), engine::FadeTo::create(0.5f, 255))));
    }
    if (rocker_ != nullptr) {
        // The turns add up to 5 - 10 + 5 = 0 degrees, so the endless loop does not drift.
        rocker_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::RotateBy::create(0.1f, 5), engine::RotateBy::create(0.2f, -10),
            engine::RotateBy::create(0.1f, 5))));
    }
    CardKindSteps::shakeOnce(picture_);
}

void NodeMagnetCard::fadeAway() {
    if (picture_ == nullptr) {
        return;
    }
    picture_->stopAllActions();
    if (engine::Node* parent = picture_->getParent()) {
        parent->stopAllActions();
    }
    // The picture goes with its children: the face no longer holds it afterwards.
    engine::Sprite* picture = picture_;
    // Cleared now although the picture lives for another 0.5 s: a second call then returns at the
    // first check, and nothing reaches nodes about to be removed.
    picture_ = nullptr;
    rocker_ = nullptr;
    glow_ = nullptr;
    picture->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
}
