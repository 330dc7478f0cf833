/*
 * Loops a waiting animation on the face until playCollect sends the card off. The building,
 * turning and refreshing methods all restart the same loop, and playCollect replaces it with a
 * one-shot stretch of the same timeline, adds the key and shine scenes as children, and ends by
 * removing the card.
 */
#include "cardgame/NodeKeyCard.h"

#include "cardgame/CardKindSteps.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"

namespace {
constexpr int kKeyScene = 1979;
constexpr int kShineScene = 1981;
} // namespace

NodeKeyCard* NodeKeyCard::create() {
    return engine::create<NodeKeyCard>();
}

void NodeKeyCard::buildFace() {
    if (loadFace(resourceName(kFaceEntry), 0)) {
        CardKindSteps::play(getFaceTimeline(), 430, 550, true);
    }
}

void NodeKeyCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
    // Set after the base call, so the record's type code gives way to the one refresh tests for.
    model.type = kType;
}

void NodeKeyCard::turnFaceUp() {
    CardKindSteps::play(getFaceTimeline(), 430, 550, true);
}

void NodeKeyCard::refresh() {
    if (model.type == kType) {
        CardKindSteps::play(getFaceTimeline(), 430, 550, true);
    }
}

void NodeKeyCard::playCollect() {
    if (engine::ui::Widget* widget = getTouchWidget()) {
        // With touch off, a tap during the flight does not reach the widget and start a second
        // collection.
        widget->setTouchEnabled(false);
    }
    playEffect("RoRestri_gra_edi");
    setLocalZOrder(60);
    // The callbacks hold this reference, so the card outlives its removal from the parent for as
    // long as one of them may still use it.
    engine::RefPtr<NodeKeyCard> keep(this);
    runAction(engine::Sequence::create(
        CardKindSteps::liftToMiddle(), engine::CallFunc::create([keep] {
            CardKindSteps::play(keep->getFaceTimeline(), 270, 425, false);
            engine::ActionTimeline* timeline = nullptr;
            engine::Node* key = CardKindSteps::loadScene(kKeyScene, timeline);
            if (key == nullptr) {
                return;
            }
            // Hidden at first: the key joins the card when the lift ends but shows half a second
            // later, together with the shine.
            key->setVisible(false);
            key->setScale(0.5f);
            keep->addChild(key, 1);
            // Held by reference because the timeline is first played in the delayed callback
            // below.
            engine::RefPtr<engine::ActionTimeline> keyTimeline(timeline);
            key->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.5f), engine::CallFunc::create([keep, key, keyTimeline] {
                    key->setVisible(true);
                    engine::ActionTimeline* shineTimeline = nullptr;
                    if (engine::Node* shine =
                            CardKindSteps::loadScene(kShineScene, shineTimeline)) {
                        keep->addChild(shine, 1);
                        CardKindSteps::play(shineTimeline, 0, 60, false);
                    }
                    CardKindSteps::play(keyTimeline.get(), 0, 130, false);
                }),
                engine::DelayTime::create(2.1667f), engine::RemoveSelf::create()));
        }),
        engine::DelayTime::create(2.1833f), engine::RemoveSelf::create()));
}
