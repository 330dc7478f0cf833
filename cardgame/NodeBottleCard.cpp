/*
 * Keeps the bottle's fill count and wanted suit and plays the matching stretches of its face
 * timeline. In fillOne, takeFill changes the state at once and playFill then shows the fill,
 * judged by the count found before it. The icon follows later, when the first part of the
 * animation is over.
 */
#include "cardgame/NodeBottleCard.h"

#include "cardgame/CardKindSteps.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/Create.h"
#include "engine/platform/Random48.h"
#include "engine/scene/SceneNodeData.h"
#include "engine/sprites/Sprite.h"
#include "services/UiNameTable.h"
#include "services/UiNodes.h"
#include "ui/NodeHelpers.h"

namespace {
constexpr float kRefillDelay = 0.3667f;
} // namespace

NodeBottleCard* NodeBottleCard::create() {
    return engine::create<NodeBottleCard>();
}

void NodeBottleCard::buildFace() {
    body_ = nullptr;
    suitIcon_ = nullptr;
    model.type = kType;
    fillCount = 0;
    // Drawn before the load, so the bottle wants a suit even when its face cannot be loaded.
    drawWantedSuit();
    if (!loadFace(resourceName(kFaceEntry), 0)) {
        return;
    }
    CardKindSteps::play(getFaceTimeline(), 0, 120, true);
    if (getFaceTimeline() != nullptr) {
        // The face rests on frame 10, where the first fill's stretch begins.
        getFaceTimeline()->gotoFrameAndPause(10);
    }
    body_ = childAt(picture_, {2722, 2723});
    suitIcon_ = childAt(body_, {386, 953});
    if (const engine::SceneNodeData* data =
            body_ != nullptr ? engine::SceneNodeData::of(body_) : nullptr) {
        if (engine::ActionTimeline* timeline = data->getTimeline()) {
            body_->runAction(timeline);
            timeline->gotoFrameAndPlay(0, 120, true);
        }
    }
    refresh();
}

void NodeBottleCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
    model.type = kType;
}

void NodeBottleCard::turnFaceUp() {}

void NodeBottleCard::refresh() {
    setSuitSprite(dynamic_cast<engine::Sprite*>(suitIcon_), wantedSuit);
}

void NodeBottleCard::drawWantedSuit() {
    wantedSuit = static_cast<int>(engine::Random48::next() % 3);
}

bool NodeBottleCard::fillOne() {
    const int before = takeFill();
    if (before < 0) {
        return false;
    }
    playFill(before);
    return before == kFills - 1;
}

int NodeBottleCard::takeFill() {
    if (fillCount >= kFills) {
        return -1;
    }
    const int before = fillCount++;
    // The third fill draws no suit, as a full bottle takes no more cards.
    if (fillCount < kFills) {
        drawWantedSuit();
    }
    return before;
}

void NodeBottleCard::playFill(int before) {
    if (before == kFills - 1) {
        CardKindSteps::play(getFaceTimeline(), 410, 549, false);
        return;
    }
    const bool first = before == 0;
    // The first fill plays frames 10 to 32, then 32 to 169; the second 170 to 192, then 193 to
    // 409.
    CardKindSteps::play(getFaceTimeline(), first ? 10 : 170, first ? 32 : 192, false);
    runAfterDelay(this, engine::CallFunc::create([this, first] {
                      CardKindSteps::play(getFaceTimeline(), first ? 32 : 193, first ? 169 : 409,
                                          false);
                      refresh();
                  }),
                  kRefillDelay);
}

engine::Vec2 NodeBottleCard::openingPosition() const {
    if (body_ == nullptr || getParent() == nullptr) {
        return getPosition();
    }
    // The body sits deep inside the face, so its origin goes through world space.
    return getParent()->convertToNodeSpace(body_->convertToWorldSpace(engine::Vec2(0, 0)));
}
