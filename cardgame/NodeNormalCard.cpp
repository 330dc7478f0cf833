#include "cardgame/NodeNormalCard.h"

#include "cardgame/CardKindSteps.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/platform/Random48.h"
#include "engine/scene/SceneHelper.h"
#include "engine/sprites/Sprite.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"
#include "ui/NodeHelpers.h"

#include <string>

namespace {

constexpr const char* kFrontFrame = "edi/card_front.png";
constexpr int kHiddenCoverScene = 982;
constexpr int kHiddenCoverName = 986;
const engine::Vec2 kCoverPosition(44.5f, 67.5f);

// The suit a face is drawn with: a type word outside 0..3 is drawn as the first suit.
int drawnSuit(int type) {
    return type >= 0 && type <= 3 ? type : 0;
}

} // namespace

NodeNormalCard* NodeNormalCard::create() {
    return engine::create<NodeNormalCard>();
}

void NodeNormalCard::buildFace() {
    dropHiddenCover();
    back_ = nullptr;
    bigRank_ = nullptr;
    miniRank_ = nullptr;
    suit_ = nullptr;
    const std::string file = resourceName(kFaceEntry);
    if (!loadFace(file, 0)) {
        return;
    }
    const auto find = [&file](engine::Node* under, int entry) -> engine::Node* {
        engine::Node* node = under != nullptr
                                 ? engine::SceneHelper::seekNodeByName(under, resourceName(entry))
                                 : nullptr;
        if (node == nullptr) {
            engine::Log::warning("card face " + file + " has no '" + resourceName(entry) +
                                 "' (UI-name entry " + std::to_string(entry) + ")");
        }
        return node;
    };
    back_ = find(facePanel_, kBackEntry);
    bigRank_ = dynamic_cast<engine::Sprite*>(find(picture_, kBigRankEntry));
    miniRank_ = dynamic_cast<engine::Sprite*>(find(picture_, kMiniRankEntry));
    suit_ = dynamic_cast<engine::Sprite*>(find(picture_, kSuitEntry));
}

void NodeNormalCard::refresh() {
    NodeCard::refresh();
    // A hidden card shows its cover whatever its type word says: a type-31 card with a
    // rank from its file keeps type 31 until it is revealed.
    refreshHiddenCover();
    if (model.type > 3) {
        return; // hidden cards draw nothing more
    }
    setSuitSprite(suit_, model.type);
    refreshObstacleOverlays();
    refreshRankFace();
}

void NodeNormalCard::refreshObstacleOverlays() {
    // Empty: the obstacle overlays are drawn here, between the suit and the rank face, once
    // the obstacles are built.
}

void NodeNormalCard::refreshRankFace() {
    const int suit = drawnSuit(model.type);
    if (model.rank == CardData::kAnyRank) {
        for (engine::Sprite* sprite : {suit_, bigRank_, miniRank_}) {
            if (sprite != nullptr) {
                sprite->setVisible(false);
            }
        }
        if (picture_ != nullptr) {
            picture_->setSpriteFrame("edi/poker_front" + std::to_string(suit) + ".png");
        }
        return;
    }
    if (model.rank < 0 || model.rank > 12) {
        return; // not decided yet
    }
    for (engine::Sprite* sprite : {suit_, bigRank_, miniRank_}) {
        if (sprite != nullptr) {
            sprite->setVisible(true);
        }
    }
    if (picture_ != nullptr && picture_->getPictureName() != kFrontFrame) {
        picture_->setSpriteFrame(kFrontFrame);
    }
    setRankSprite(bigRank_, suit, model.rank);
    if (miniRank_ != nullptr) {
        miniRank_->setSpriteFrame((suit > 1 ? "edi/miniblack_" : "edi/minired_") +
                                  std::to_string(model.rank + 1) + ".png");
    }
}

void NodeNormalCard::turnFaceUp() {
    if (!coverIds.empty()) {
        return;
    }
    if (model.rank == CardData::kRankUndecided) {
        const int rank = static_cast<int>(engine::Random48::next() % 13);
        const int suit = static_cast<int>(engine::Random48::next() % 4);
        setRankSuit(rank, suit);
    }
    doExit(AnimTurnUp);
}

void NodeNormalCard::releaseWoodpecker() {
    // Empty: the woodpecker overlay is not drawn yet (see refreshObstacleOverlays).
}

void NodeNormalCard::refreshHiddenCover() {
    if (model.hidden < 1) {
        dropHiddenCover();
        return;
    }
    if (hiddenCover_ || picture_ == nullptr) {
        return;
    }
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* cover = CardKindSteps::loadScene(kHiddenCoverScene, timeline);
    if (cover == nullptr) {
        return;
    }
    cover->setName(resourceName(kHiddenCoverName));
    cover->setPosition(kCoverPosition);
    picture_->addChild(cover, 10);
    if (timeline != nullptr) {
        timeline->gotoFrameAndPause(0);
    }
    hiddenCover_ = cover;
    hiddenCoverTimeline_ = timeline;
}

void NodeNormalCard::dropHiddenCover() {
    if (hiddenCover_) {
        hiddenCover_->removeFromParent();
    }
    hiddenCover_.reset();
    hiddenCoverTimeline_.reset();
}

void NodeNormalCard::revealHidden(int type, int rank) {
    if (!hiddenCover_) {
        return;
    }
    model.type = type;
    model.rank = rank;
    model.hidden = 0;
    playEffect("RoRestri_pic_brazil");
    // The cover opens and goes once: the card lets go of it now, so the refresh below
    // leaves it alone, and it removes itself when its opening has played.
    engine::RefPtr<engine::Node> cover = hiddenCover_;
    if (hiddenCoverTimeline_) {
        hiddenCoverTimeline_->gotoFrameAndPlay(26, 46, false);
    }
    hiddenCover_.reset();
    hiddenCoverTimeline_.reset();
    cover->runAction(
        engine::Sequence::create(engine::DelayTime::create(1.0f / 3),
                                 engine::CallFunc::create([cover] { cover->removeFromParent(); })));
    runAfterDelay(this, engine::CallFunc::create([this] { refresh(); }), 1.0f / 3);
}

void NodeNormalCard::blastWheat() {
    if (model.wheat != 1) {
        return;
    }
    model.wheat = 0;
}

void NodeNormalCard::hitStone() {
    if (model.stoneHits < 1) {
        return;
    }
    --model.stoneHits;
}

void NodeNormalCard::removeFlowers() {
    if (model.flowers < 1) {
        return;
    }
    model.flowers = 0;
}
