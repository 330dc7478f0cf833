/*
 * Puts an animated skeleton on the card's picture and swaps its animation when the mole is caught.
 * buildFace must succeed first, since playCaught works on the skeleton it stores.
 */
#include "cardgame/NodeMoleCard.h"

#include "engine/base/Create.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "services/UiNameTable.h"

NodeMoleCard* NodeMoleCard::create() {
    return engine::create<NodeMoleCard>();
}

void NodeMoleCard::setCardData(const CardData& data) {
    NodeCard::setCardData(data);
}

void NodeMoleCard::turnFaceUp() {
    if (coverIds.empty()) {
        doExit(AnimTurnUp);
    }
}

void NodeMoleCard::refresh() {}

namespace {
constexpr const char* kSkeleton = "sha_and/sha_blue/mole.skel";
constexpr const char* kAtlas = "sha_and/sha_blue/mole.atlas";
} // namespace

void NodeMoleCard::buildFace() {
    mole_ = nullptr;
    // The skeleton hangs on the picture, so without one mole_ stays null.
    if (!loadFace(resourceName(kFaceEntry), 0) || picture_ == nullptr) {
        return;
    }
    auto* skeleton = engine::SkeletonAnimation::createWithFile(kSkeleton, kAtlas, 1.0f);
    skeleton->setPosition(25, 115);
    skeleton->setAnimation(0, "mole_1", true);
    picture_->addChild(skeleton, 0, "mole");
    mole_ = skeleton;
}

void NodeMoleCard::playCaught() {
    if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(mole_)) {
        // Playing on track 0 replaces the waiting loop there; before the face is built the cast
        // gives null and nothing happens.
        skeleton->setAnimation(0, "mole_2", false);
    }
}
