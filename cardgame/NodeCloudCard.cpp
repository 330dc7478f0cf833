/*
 * Runs a cloud card's counter and shows it on the face. The type is pinned to `kType`, and the
 * number is drawn only while that holds. A step changes the record first, then plays sound and
 * face frames, and the new number follows after a delay.
 */
#include "cardgame/NodeCloudCard.h"

#include "cardgame/CardCounters.h"
#include "cardgame/CardKindSteps.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/Create.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"
#include "services/UiNodes.h"
#include "ui/NodeHelpers.h"

NodeCloudCard* NodeCloudCard::create() {
    return engine::create<NodeCloudCard>();
}

void NodeCloudCard::buildFace() {
    // `number_` is a plain pointer into the face, so it is cleared before loadFace can replace
    // that face.
    number_ = nullptr;
    if (cloudLayer_) {
        cloudLayer_->removeFromParent();
        cloudLayer_.reset();
    }
    model.type = kType;
    if (!loadFace(resourceName(kFaceEntry), 0)) {
        return;
    }
    number_ = childAt(facePanel_, {334});
    engine::ActionTimeline* timeline = nullptr;
    if (engine::Node* layer = CardKindSteps::loadScene(kCloudLayerEntry, timeline)) {
        addChild(layer, 0, "top");
        CardKindSteps::play(timeline, 0, 1160, true);
        cloudLayer_ = layer;
    }
}

void NodeCloudCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
    model.type = kType;
}

void NodeCloudCard::turnFaceUp() {}

void NodeCloudCard::refresh() {
    // Zeroed before the base refresh, which would otherwise draw a sandglass overlay; a negative
    // value stays.
    if (model.sandglass > 0) {
        model.sandglass = 0;
    }
    NodeCard::refresh();
    if (model.type == kType) {
        CardKindSteps::showNumber(number_, model.cloud);
    }
}

void NodeCloudCard::tickCloud() {
    if (model.cloud < 1) {
        return;
    }
    showCloudTick(CardCounters::tickCloud(model));
}

void NodeCloudCard::showCloudTick(bool cleared) {
    const int count = model.cloud;
    playEffect(cleared ? "RoRestri_bra_american" : "RoRestri_tex_build");
    CardKindSteps::play(getFaceTimeline(), 0, 50, false);
    // If the face is rebuilt during the delay, `number_` differs and the step does nothing.
    // `count` is captured, so a later tick cannot change what this one shows.
    engine::Node* number = number_;
    runAfterDelay(this, engine::CallFunc::create([this, number, count] {
                      if (number == number_) {
                          CardKindSteps::showNumber(number, count);
                      }
                  }),
                  0.8333f);
    if (cleared) {
        if (cloudLayer_) {
            cloudLayer_->removeFromParent();
            cloudLayer_.reset();
        }
        CardKindSteps::play(getFaceTimeline(), 55, 255, false);
    }
}
