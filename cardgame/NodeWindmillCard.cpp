/*
 * Turns the face up once no card covers it, and plays the exit as one sequence on the card. After
 * the lift the picture fades while a separate scene plays above it, and the sequence ends by
 * removing the card.
 */
#include "cardgame/NodeWindmillCard.h"

#include "cardgame/CardKindSteps.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/sprites/Sprite.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"

NodeWindmillCard* NodeWindmillCard::create() {
    return engine::create<NodeWindmillCard>();
}

void NodeWindmillCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
}

void NodeWindmillCard::turnFaceUp() {
    if (coverIds.empty()) {
        doExit(AnimTurnUp);
    }
}

void NodeWindmillCard::refresh() {}

namespace {
constexpr int kSpinEntry = 640;
} // namespace

void NodeWindmillCard::buildFace() {
    loadFace(resourceName(kFaceEntry), 0);
}

void NodeWindmillCard::playRemoval() {
    playEffect("RoRestri_dat_default");
    // The callback runs only after the lift, so it holds its own reference to the card.
    engine::RefPtr<NodeWindmillCard> keep(this);
    runAction(engine::Sequence::create(
        CardKindSteps::liftToMiddle(), engine::CallFunc::create([keep] {
            if (keep->picture_ != nullptr) {
                keep->picture_->runAction(engine::FadeOut::create(0.35f));
            }
            engine::ActionTimeline* timeline = nullptr;
            // If the scene does not load, the sequence still waits and removes the card. The scene
            // is a child of the card, not of the picture, so it does not belong to the node being
            // faded.
            if (engine::Node* spin = CardKindSteps::loadScene(kSpinEntry, timeline)) {
                keep->addChild(spin, 1);
                CardKindSteps::play(timeline, 0, 130, false);
                // Counted from the end of the lift, the scene goes at 2.1667 s, just before the
                // card at 2.1833 s.
                spin->runAction(engine::Sequence::create(engine::DelayTime::create(2.1667f),
                                                         engine::RemoveSelf::create()));
            }
        }),
        engine::DelayTime::create(2.1833f), engine::RemoveSelf::create()));
}
