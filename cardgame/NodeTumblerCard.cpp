/*
 * Shows a card whose count falls step by step. tickTumbler changes the record and then hands over
 * to showTumblerTick, so rules that have already made the step can call the show alone. The show
 * is delayed and has two stages: an effect, then the new number with either the closing frames or
 * the idle loop.
 */
#include "cardgame/NodeTumblerCard.h"

#include "cardgame/CardCounters.h"
#include "cardgame/CardKindSteps.h"
#include "cardgame/LayerCardTable.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"
#include "services/UiNodes.h"
#include "ui/NodeHelpers.h"

void NodeTumblerCard::buildFace() {
    // Cleared first, so a failed load leaves null instead of a pointer into an earlier face.
    number_ = nullptr;
    model.type = type();
    if (!loadFace(resourceName(faceEntry()), 0)) {
        return;
    }
    CardKindSteps::play(getFaceTimeline(), 0, 120, true);
    number_ = childAt(facePanel_, {kNumberGroup, 334});
}

void NodeTumblerCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
    model.type = type();
}

void NodeTumblerCard::turnFaceUp() {}

void NodeTumblerCard::refresh() {
    CardKindSteps::showNumber(number_, model.tumbler);
}

void NodeTumblerCard::tickTumbler() {
    if (model.tumbler < 1) {
        return;
    }
    showTumblerTick(CardCounters::tickTumbler(model));
}

void NodeTumblerCard::showTumblerTick(bool /*emptied*/) {
    // Copied now because the record may fall again before the delayed stages run: a step from 2 to
    // 1 still shows 1.
    const int count = model.tumbler;
    engine::RefPtr<NodeTumblerCard> keep(this);
    auto* step = engine::CallFunc::create([keep, count] {
        playEffect(count == 0 ? "RoRestri_sha_font" : "RoRestri_sha_almost");
        CardKindSteps::play(keep->getFaceTimeline(), 130, 156, false);
        if (auto* table = dynamic_cast<LayerCardTable*>(keep->getParent())) {
            table->playEffectNode(keep->tickEffect(), keep->getPosition(), 90, 100);
        }
    });
    auto* settle = engine::CallFunc::create([keep, count] {
        CardKindSteps::showNumber(keep->number_, count);
        if (count == 0) {
            CardKindSteps::play(keep->getFaceTimeline(), 160, 198, false);
        } else {
            CardKindSteps::play(keep->getFaceTimeline(), 0, 120, true);
        }
    });
    // The effect starts after 0.25 s and the number changes at about 0.68 s (0.25 + 0.4333).
    runAfterDelay(this, engine::Sequence::create(step, engine::DelayTime::create(0.4333f), settle),
                  0.25f);
}
