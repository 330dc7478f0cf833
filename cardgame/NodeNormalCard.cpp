/*
 * Draws a suit card's face, and the obstacles and tokens lying on it, from the card's counts.
 * refresh carries the data to the screen: hidden cover first, then overlays, then rank and suit.
 * It can be repeated, since overlays are found again by name and not made twice. Step methods such
 * as tickBomb and blastWheat change the model first, then play sound and animation, partly after a
 * delay. An overlay on its way out is renamed so that a refresh in the meantime leaves it alone.
 * buildFace has to run first, because the overlays hang on picture_.
 */
#include "cardgame/NodeNormalCard.h"

#include "cardgame/CardCounters.h"
#include "cardgame/NodeCounterBadge.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/platform/Random48.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/TextBMFont.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"
#include "services/UiNodes.h"
#include "ui/NodeHelpers.h"

#include <cstdio>

#include <string>

namespace {

constexpr const char* kFrontFrame = "edi/card_front.png";

using engine::Vec2;

const Vec2 kOverlayAt(45, 69);
const Vec2 kWheatAt(43, 18);
const Vec2 kWoodpeckerAt(65, 30);
const Vec2 kHiddenAt(44.5f, 67.5f);

constexpr const char* kWheatSkeleton = "sha_and/sha_top/wheat.skel";
constexpr const char* kWheatAtlas = "sha_and/sha_top/wheat.atlas";
constexpr const char* kWoodpeckerSkeleton = "sha_and/sha_herself/woodpecker.skel";
constexpr const char* kWoodpeckerAtlas = "sha_and/sha_herself/woodpecker.atlas";
constexpr float kWoodpeckerScale = 0.9f;
constexpr float kFlyStopDelay = 0.83333f;
constexpr float kEffectSeconds = 1.6667f;
constexpr int kBadgeTurnFrom = 245;
constexpr int kBadgeTurnTo = 300;
constexpr const char* kClosingSuffix = "#closing";

// The number group of the bomb scene and the bitmap number inside it.
constexpr int kContent = 44;
constexpr int kBitmapNumber = 334;
// Event tokens: the count, its scene and its name.
struct TokenOverlay {
    // A pointer to member lets one loop in refreshObstacleOverlays read a different count for each
    // row.
    int NodeNormalCard::*count;
    int scene;
    int name;
};
// A further token needs a row here, a reset in buildFace and a term in hasNoEventToken.
constexpr TokenOverlay kTokens[] = {
    {&NodeNormalCard::tokenPairs, 988, 987},     {&NodeNormalCard::tokenRunner, 991, 990},
    {&NodeNormalCard::tokenMerge, 994, 993},     {&NodeNormalCard::tokenWishWheel, 997, 996},
    {&NodeNormalCard::tokenExpress, 1000, 1001},
};

// The suit a face is drawn with: a type word outside 0..3 is drawn as the first suit.
int drawnSuit(int type) {
    // Keeps the suit usable in frame names: 3 stays 3, while 32 or -1 becomes 0.
    return type >= 0 && type <= 3 ? type : 0;
}

} // namespace

NodeNormalCard* NodeNormalCard::create() {
    return engine::create<NodeNormalCard>();
}

void NodeNormalCard::buildFace() {
    // A new face carries no token and no cover yet.
    tokenWishWheel = 0;
    tokenRunner = 0;
    tokenExpress = 0;
    tokenMerge = 0;
    tokenPairs = 0;
    // refreshHiddenCover makes no cover while this reference is set, so a rebuilt face would stay
    // without one if it were kept.
    hiddenCover_.reset();
    hiddenCoverTimeline_.reset();
    back_ = nullptr;
    bigRank_ = nullptr;
    miniRank_ = nullptr;
    suit_ = nullptr;
    const std::string file = resourceName(kFaceEntry);
    if (!loadFace(file, 0)) {
        return;
    }
    // Looks a part up by its UI name and logs a warning when it is missing. The card still works
    // without the part, as the drawing code tests for null.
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
    // A node of another class also ends as null here, without a warning, since the lookup itself
    // succeeded.
    bigRank_ = dynamic_cast<engine::Sprite*>(find(picture_, kBigRankEntry));
    miniRank_ = dynamic_cast<engine::Sprite*>(find(picture_, kMiniRankEntry));
    suit_ = dynamic_cast<engine::Sprite*>(find(picture_, kSuitEntry));
}

void NodeNormalCard::refresh() {
    NodeCard::refresh();
    // Comes before the type check because a hidden card may have no suit yet and still needs its
    // cover: with type 32 and hidden 1, the cover is drawn and the rest is skipped.
    refreshHiddenCover();
    if (model.type > 3) {
        return; // a hidden card whose face is not decided draws nothing more
    }
    setSuitSprite(suit_, model.type);
    refreshObstacleOverlays();
    refreshRankFace();
}

std::string NodeNormalCard::overlayName(int entry) {
    return resourceName(entry);
}

engine::Node* NodeNormalCard::getObstacleOverlay(const std::string& name) const {
    // The name is the key to an overlay, so no two live overlays on one picture may share it.
    return picture_ != nullptr && !name.empty() ? picture_->getChildByName(name) : nullptr;
}

void NodeNormalCard::markClosing(engine::Node* overlay) {
    // Lookups by the plain name now miss this node. A refresh during its last animation neither
    // removes it early nor takes it for a live overlay, and a new one can be made beside it.
    overlay->setName(overlay->getName() + kClosingSuffix);
}

// Brings one scene overlay in line with the wanted flag. The result is non-null just when this
// call made the node; null covers not wanted, already there, no picture and a failed load. Callers
// rely on this to start an animation once and not at each refresh.
engine::Node* NodeNormalCard::sceneOverlay(bool wanted, const std::string& name, int sceneEntry,
                                           Vec2 position, engine::ActionTimeline** made) {
    engine::Node* existing = getObstacleOverlay(name);
    if (!wanted) {
        if (existing != nullptr) {
            existing->removeFromParent();
        }
        return nullptr;
    }
    if (existing != nullptr || picture_ == nullptr) {
        return nullptr;
    }
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* node = engine::CSLoader::createNode(resourceName(sceneEntry), timeline);
    if (node == nullptr) {
        return nullptr; // the loader names the file
    }
    node->setName(name);
    node->setPosition(position);
    picture_->addChild(node);
    if (timeline != nullptr) {
        node->runAction(timeline);
        // The overlay rests on frame 0 until the caller plays a range.
        timeline->gotoFrameAndPause(0);
    }
    // Written on creation alone, so callers must set their pointer to null beforehand.
    if (made != nullptr) {
        *made = timeline;
    }
    return node;
}

// Follows the same contract as sceneOverlay, with a skeleton in place of a scene. It starts no
// animation; the caller does that on a non-null result.
engine::Node* NodeNormalCard::skeletonOverlay(bool wanted, const std::string& name,
                                              const char* skeleton, const char* atlas,
                                              Vec2 position, float scale) {
    engine::Node* existing = getObstacleOverlay(name);
    if (!wanted) {
        if (existing != nullptr) {
            existing->removeFromParent();
        }
        return nullptr;
    }
    if (existing != nullptr || picture_ == nullptr) {
        return nullptr;
    }
    auto* node = engine::SkeletonAnimation::createWithFile(skeleton, atlas, 1.0f);
    if (node == nullptr) {
        return nullptr;
    }
    node->setName(name);
    node->setPosition(position);
    node->setScale(scale);
    picture_->addChild(node);
    return node;
}

void NodeNormalCard::refreshObstacleOverlays() {
    // Wheat counts at exactly 1, the same test blastWheat uses; the other overlays appear from 1
    // upwards.
    if (engine::Node* made = skeletonOverlay(model.wheat == 1, kWheatName, kWheatSkeleton,
                                             kWheatAtlas, kWheatAt, 1.0f)) {
        // The static cast holds because skeletonOverlay creates nothing but SkeletonAnimation
        // nodes.
        static_cast<engine::SkeletonAnimation*>(made)->setAnimation(0, "idle", true);
    }
    if (engine::Node* made =
            skeletonOverlay(model.woodpecker >= 1, overlayName(kWoodpeckerN), kWoodpeckerSkeleton,
                            kWoodpeckerAtlas, kWoodpeckerAt, kWoodpeckerScale)) {
        if (coverIds.empty()) {
            static_cast<engine::SkeletonAnimation*>(made)->addAnimation(0, "fly_stop", true,
                                                                        kFlyStopDelay);
        } else {
            // Under other cards the bird is made but kept out of sight; releaseWoodpecker shows
            // it.
            made->setVisible(false);
        }
    }
    refreshBomb();
    sceneOverlay(model.coins >= 1, overlayName(kCoinsN), kCoinsS, kOverlayAt, nullptr);
    engine::ActionTimeline* flowers = nullptr;
    if (sceneOverlay(model.flowers >= 1, overlayName(kFlowersN), kFlowersS, kOverlayAt, &flowers) !=
        nullptr) {
        // Stored just when the overlay is new. On later refreshes the local pointer is null and
        // would wipe the timeline that removeFlowers needs for the closing frames.
        flowersTimeline_ = flowers;
        if (flowers != nullptr) {
            flowers->gotoFrameAndPlay(50, 240, true);
        }
    }
    refreshStoneBadge();
    // Types 0 and 1 take the red scene, 2 and 3 the black one.
    const int suitScene = model.type >= 2 ? kRankStepBlackS : kRankStepRedS;
    engine::ActionTimeline* steps = nullptr;
    if (engine::Node* made = sceneOverlay(model.rankStep != 0, overlayName(kRankStepN), suitScene,
                                          kOverlayAt, &steps)) {
        if (steps != nullptr) {
            steps->gotoFrameAndPlay(0, 120, true);
        }
        // Step 2 is the same scene turned upside down; other non-zero steps stand upright.
        made->setRotation(model.rankStep == 2 ? 180.0f : 0.0f);
    }
    for (const TokenOverlay& token : kTokens) {
        // A count back at 0 makes the wanted flag false, which removes that token's overlay.
        sceneOverlay(this->*token.count >= 1, overlayName(token.name), token.scene, kOverlayAt,
                     nullptr);
    }
}

void NodeNormalCard::refreshBomb() {
    if (engine::Node* made =
            sceneOverlay(model.bomb >= 1, kBombName, kBombS, kOverlayAt, nullptr)) {
        // Inside the creation branch, so repeated refreshes do not pile up endless pulses on the
        // glow.
        if (engine::Node* glow = childAt(made, {kContent, kBombBody, kBombGlow})) {
            glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeTo::create(0.1f, 100), engine::FadeTo::create(0.1f, 255))));
        }
    }
    // Looked up afresh because sceneOverlay returns null for a bomb that already stands, and its
    // number must still be updated.
    engine::Node* bomb = getObstacleOverlay(kBombName);
    if (bomb == nullptr) {
        return;
    }
    char text[16];
    // Two digits at least: 7 becomes "07" and 12 stays "12".
    std::snprintf(text, sizeof text, "%02d", model.bomb);
    if (auto* number = dynamic_cast<engine::ui::TextBMFont*>(
            childAt(bomb, {kContent, kBombBody, kBitmapNumber}))) {
        number->setString(text);
    }
}

void NodeNormalCard::refreshStoneBadge() {
    const std::string name = overlayName(kStoneN);
    auto* badge = dynamic_cast<NodeCounterBadge*>(getObstacleOverlay(name));
    // Either count keeps the badge: with ticks 0 and hits 2 it stays, and it goes when both are
    // below 1.
    if (model.stoneTicks < 1 && model.stoneHits < 1) {
        if (badge != nullptr) {
            badge->removeFromParent();
        }
        return;
    }
    if (badge == nullptr && picture_ != nullptr) {
        badge = NodeCounterBadge::create();
        if (badge == nullptr) {
            return;
        }
        badge->setName(name);
        badge->setPosition(kOverlayAt);
        picture_->addChild(badge);
        // A badge made for a card that is already stone jumps to the stone frame. One that turns
        // during play gets there through playStoneTick.
        if (model.stoneHits >= 1 && badge->getTimeline() != nullptr) {
            badge->getTimeline()->gotoFrameAndPause(NodeCounterBadge::kStoneFrame);
        }
    }
    if (badge != nullptr) {
        badge->refresh(model.stoneTicks, model.stoneHits);
    }
}

void NodeNormalCard::refreshHiddenCover() {
    if (model.hidden < 1) {
        if (hiddenCover_) {
            hiddenCover_->removeFromParent();
        }
        hiddenCover_.reset();
        hiddenCoverTimeline_.reset();
        return;
    }
    // An existing cover is kept as it is, so its timeline is not replaced while it may be playing.
    if (hiddenCover_ || picture_ == nullptr) {
        return;
    }
    engine::ActionTimeline* timeline = nullptr;
    hiddenCover_ = sceneOverlay(true, overlayName(kHiddenN), kHiddenS, kHiddenAt, &timeline);
    // Cover and timeline are set and cleared as a pair, so a timeline is not held without its
    // cover.
    hiddenCoverTimeline_ = hiddenCover_ ? timeline : nullptr;
}

// Plays a one-off scene on the card itself, not on the picture. A negative lastFrame plays to the
// scene's end; the node is removed after the given seconds, whether or not its timeline has
// finished.
void NodeNormalCard::playCardEffect(int sceneEntry, int lastFrame, float seconds) {
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* effect = engine::CSLoader::createNode(resourceName(sceneEntry), timeline);
    if (effect == nullptr) {
        return;
    }
    addChild(effect);
    if (timeline != nullptr) {
        effect->runAction(timeline);
        if (lastFrame < 0) {
            timeline->gotoFrameAndPlay(0, false);
        } else {
            timeline->gotoFrameAndPlay(0, lastFrame, false);
        }
    }
    effect->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

// --- obstacle steps ----------------------------------------------------------------------

void NodeNormalCard::tickBomb() {
    if (model.bomb < 1) {
        return;
    }
    // CardCounters works on the model before anything is drawn, and its result decides whether the
    // explosion plays.
    playBombTick(CardCounters::tickBomb(model));
}

void NodeNormalCard::playBombTick(bool exploded) {
    playEffect("RoRestri_gen_flood");
    if (engine::Node* body = childAt(getObstacleOverlay(kBombName), {kContent, kBombBody})) {
        // A shake cut short by the next tick would leave the body tilted, and the turns below are
        // relative. Stopping and setting 0 gives them a level start; the glow pulses on, as its
        // action runs on its own node.
        body->stopAllActions();
        body->setRotation(0);
        // Three swings of 5 - 10 + 5 degrees, 0.2 s each: 0.6 s in all, ending level.
        body->runAction(engine::Sequence::create(
            engine::RotateBy::create(0.05f, 5), engine::RotateBy::create(0.1f, -10),
            engine::RotateBy::create(0.05f, 5), engine::RotateBy::create(0.05f, 5),
            engine::RotateBy::create(0.1f, -10), engine::RotateBy::create(0.05f, 5),
            engine::RotateBy::create(0.05f, 5), engine::RotateBy::create(0.1f, -10),
            engine::RotateBy::create(0.05f, 5)));
    }
    if (exploded) {
        playEffect("RoRestri_his_shopping");
        playCardEffect(kExplosionS, 75, kEffectSeconds);
    }
    // Writes the new count, or removes the bomb if none is left. The explosion plays on, being a
    // child of the card and not of the bomb.
    refresh();
}

void NodeNormalCard::tickStone() {
    if (model.stoneTicks < 1) {
        return;
    }
    playStoneTick(CardCounters::tickStone(model));
}

void NodeNormalCard::playStoneTick(bool turned) {
    auto* badge = dynamic_cast<NodeCounterBadge*>(getObstacleOverlay(overlayName(kStoneN)));
    if (turned) {
        playEffect("RoRestri_bro_searching");
        if (badge != nullptr && badge->getTimeline() != nullptr) {
            // The turn to stone is told by these frames alone; the badge's numbers wait for a
            // later refresh.
            badge->getTimeline()->gotoFrameAndPlay(kBadgeTurnFrom, kBadgeTurnTo, false);
        }
        return;
    }
    playEffect("RoRestri_com_reasonable");
    if (badge != nullptr) {
        badge->refresh(model.stoneTicks, model.stoneHits);
    }
}

void NodeNormalCard::hitStone() {
    if (!CardCounters::hitStone(model)) {
        return;
    }
    // The count is read after the hit, so 0 means that this hit was the last one and gets its own
    // sound.
    playEffect(model.stoneHits == 0 ? "RoRestri_mus_party" : "RoRestri_adu_shared");
    playStoneEffect();
}

void NodeNormalCard::playStoneEffect() {
    // The model already holds the new count, but the badge follows 0.3 s later, along with the
    // effect, and disappears then if both counts are used up.
    runAfterDelay(this, engine::CallFunc::create([this] {
                      playCardEffect(kStoneEffectS, 55, kEffectSeconds);
                      refreshStoneBadge();
                  }),
                  0.3f);
}

void NodeNormalCard::removeFlowers() {
    if (model.flowers < 1) {
        return;
    }
    // Cleared at once so that a refresh during the wait does not ask for the flowers again.
    model.flowers = 0;
    engine::RefPtr<engine::Node> overlay(getObstacleOverlay(overlayName(kFlowersN)));
    if (!overlay) {
        return;
    }
    markClosing(overlay.get());
    engine::RefPtr<engine::ActionTimeline> timeline = flowersTimeline_;
    // The callback keeps its own reference, which frees the member for flowers that may be made in
    // the meantime.
    flowersTimeline_.reset();
    runAfterDelay(this, engine::CallFunc::create([this, overlay, timeline] {
                      if (picture_ != nullptr) {
                          engine::ActionTimeline* effectTimeline = nullptr;
                          if (engine::Node* effect = engine::CSLoader::createNode(
                                  resourceName(kFlowerEffectS), effectTimeline)) {
                              effect->setName("NodeEffectFlower");
                              effect->setPosition(kOverlayAt);
                              picture_->addChild(effect, 0);
                              if (effectTimeline != nullptr) {
                                  effect->runAction(effectTimeline);
                                  effectTimeline->gotoFrameAndPlay(0, false);
                              }
                          }
                      }
                      // This also takes the timeline off the overlay, so it has to be run again
                      // before the closing frames can play.
                      overlay->stopAllActions();
                      if (timeline) {
                          overlay->runAction(timeline.get());
                          timeline->gotoFrameAndPlay(240, 310, false);
                      }
                      // Frames 240 to 310 are 70 frames, or 1.1667 s at 60 a second. Counted from
                      // the call, the overlay goes after 2.1667 + 1.1667 = 3.3334 s.
                      overlay->runAction(engine::Sequence::create(
                          engine::DelayTime::create(1.1667f), engine::RemoveSelf::create()));
                  }),
                  2.1667f);
}

void NodeNormalCard::revealHidden(int type, int rank) {
    if (model.hidden < 1) {
        return;
    }
    // Type comes before rank in these parameters, the reverse of setRankSuit. Both are stored
    // before hidden drops to 0, so any refresh from here on has the real face to draw.
    model.type = type;
    model.rank = rank;
    model.hidden = 0;
    playEffect("RoRestri_pic_brazil");
    if (!hiddenCover_) {
        // No cover could be drawn (its scene is missing): the card is revealed all the same.
        refresh();
        return;
    }
    // The cover leaves the card's references at once and removes itself once, after its
    // opening; the refresh then draws the revealed face.
    const engine::RefPtr<engine::Node> cover = hiddenCover_;
    if (hiddenCoverTimeline_) {
        hiddenCoverTimeline_->gotoFrameAndPlay(26, 46, false);
    }
    // With the reference gone, a refresh that finds hidden at 0 leaves the opening cover alone.
    hiddenCover_.reset();
    hiddenCoverTimeline_.reset();
    markClosing(cover.get());
    // The third of a second matches the 20 opening frames at 60 a second. The refresh stands
    // before the removal, so the face is drawn by the time the cover goes.
    cover->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3),
                                              engine::CallFunc::create([this] { refresh(); }),
                                              engine::RemoveSelf::create()));
}

void NodeNormalCard::stepRank() {
    // Sound and redraw follow just when CardCounters reports a step.
    if (CardCounters::stepRank(model)) {
        playRankStep();
    }
}

void NodeNormalCard::playRankStep() {
    playEffect("RoRestri_ins_corba");
    refresh();
}

void NodeNormalCard::blastWheat() {
    if (model.wheat != 1) {
        return;
    }
    model.wheat = 0;
    auto* wheat = dynamic_cast<engine::SkeletonAnimation*>(getObstacleOverlay(kWheatName));
    if (wheat == nullptr) {
        return;
    }
    // The model no longer has wheat, so without the new name the next refresh would remove the
    // skeleton before its blast.
    markClosing(wheat);
    engine::RefPtr<engine::SkeletonAnimation> keep(wheat);
    runAfterDelay(this, engine::CallFunc::create([this, keep] {
                      keep->setAnimation(0, "blast", false);
                      keep->runAction(engine::Sequence::create(
                          engine::DelayTime::create(kEffectSeconds), engine::RemoveSelf::create()));
                      // The -1 plays the effect scene to its end; effect and skeleton are both
                      // removed after the same 1.6667 s.
                      playCardEffect(kWheatEffectS, -1, kEffectSeconds);
                  }),
                  0.3f);
}

void NodeNormalCard::releaseWoodpecker() {
    // Every freed suit card is offered the release; only a card with a bird takes off.
    if (model.woodpecker < 1) {
        return;
    }
    // Plays even when no bird overlay is found. The model's count is not changed here, so later
    // refreshes keep the bird.
    playEffect("RoRestri_imm_iteration");
    auto* bird =
        dynamic_cast<engine::SkeletonAnimation*>(getObstacleOverlay(overlayName(kWoodpeckerN)));
    if (bird == nullptr) {
        return;
    }
    bird->setVisible(true);
    bird->setAnimation(0, "fly_start", false);
    // Queued behind "fly_start": the loop takes over 0.83333 s after that animation begins.
    bird->addAnimation(0, "fly_stop", true, kFlyStopDelay);
}

bool NodeNormalCard::hasNoEventToken() const {
    // Tests for exactly 0, the value buildFace gives each token.
    return tokenWishWheel == 0 && tokenRunner == 0 && tokenExpress == 0 && tokenMerge == 0 &&
           tokenPairs == 0;
}

void NodeNormalCard::refreshRankFace() {
    const int suit = drawnSuit(model.type);
    // A card of any rank shows one full picture per suit, such as "edi/poker_front2.png" for suit
    // 2, so the separate suit and rank sprites are hidden.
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
        // An undecided rank leaves the face as it was last drawn.
        return; // not decided yet
    }
    // Undoes the hiding above for a card that had any rank before and now has a definite one.
    for (engine::Sprite* sprite : {suit_, bigRank_, miniRank_}) {
        if (sprite != nullptr) {
            sprite->setVisible(true);
        }
    }
    // Puts the shared front back after a per-suit picture; the comparison spares setting the same
    // frame at each refresh.
    if (picture_ != nullptr && picture_->getPictureName() != kFrontFrame) {
        picture_->setSpriteFrame(kFrontFrame);
    }
    setRankSprite(bigRank_, suit, model.rank);
    if (miniRank_ != nullptr) {
        // Ranks count from 0 and file names from 1: suit 3 with rank 0 gives
        // "edi/miniblack_1.png", suit 1 with rank 12 "edi/minired_13.png".
        miniRank_->setSpriteFrame((suit > 1 ? "edi/miniblack_" : "edi/minired_") +
                                  std::to_string(model.rank + 1) + ".png");
    }
}

void NodeNormalCard::turnFaceUp() {
    // While covered, an undecided card stays undecided; its face is drawn by lot when it comes
    // free.
    if (!coverIds.empty()) {
        return;
    }
    if (model.rank == CardData::kRankUndecided) {
        // Rank is drawn before suit, so swapping the lines would give other cards from the same
        // random sequence. Draws of 27 and 6 give rank 27 % 13 = 1 and suit 6 % 4 = 2.
        const int rank = static_cast<int>(engine::Random48::next() % 13);
        const int suit = static_cast<int>(engine::Random48::next() % 4);
        setRankSuit(rank, suit);
    }
    // Comes after the draw, so the card has its rank and suit before the turn begins.
    doExit(AnimTurnUp);
}
