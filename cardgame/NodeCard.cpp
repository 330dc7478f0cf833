/*
 * Draws a card and its counters: one face scene with a timeline, plus an overlay scene for each
 * counter that is showing. setCardData copies a record and refresh brings the overlays into line
 * with it. The tick and remove methods change the record at once, and the picture catches up
 * through delayed actions. Each overlay made gets a new serial, and the actions that come back to
 * one check it through liveSlot, so they pass over an overlay that has been replaced. loadFace
 * drops the overlays with the old face, and a refresh must follow to draw them again.
 */
#include "cardgame/NodeCard.h"

#include "cardgame/CardCounters.h"
#include "cardgame/CardKindSteps.h"
#include "cardgame/LayerCardTable.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/platform/Random48.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"
#include "services/UiNodes.h"
#include "ui/NodeHelpers.h"

#include <algorithm>
#include <initializer_list>

using engine::Vec2;

namespace {

// Overlay scenes (S) and the names they are added under (N), with the parts inside them,
// all UI-name entries.
constexpr int kSandglassN = 2630;
constexpr int kSandglassS = 2631;
constexpr int kSandglassBody = 2634;
constexpr int kSandglassNumber = 1208;
constexpr int kSnowflakeS = 2637;
constexpr int kSnowflakeN = 2641;
constexpr int kBitmapNumber = 334;
constexpr int kIceS = 2644;
constexpr int kIceN = 2648;
constexpr int kTimerS = 2649;
constexpr int kTimerN = 2653;
constexpr int kInner = 575;
constexpr int kLeavesS = 2656;
constexpr int kSharedN = 2660; // leaves, two-face and cycle all go by this name
constexpr int kLeafPrefix = 30;
constexpr int kTwoFaceS = 2663;
constexpr int kFirstRank = 2671;
constexpr int kFirstSuit = 2672;
constexpr int kSecondRank = 2673;
constexpr int kSecondSuit = 2674;
constexpr int kCycleS = 2675;
constexpr int kCycleBadge = 2681;
constexpr int kCycleCount = 2682;
constexpr int kLeafFallS = 2691;
constexpr int kLeafFallPrefix = 203;

constexpr const char* kSandglassSkeleton = "sha_and/sha_genericity/sandglass.skel";
constexpr const char* kSandglassAtlas = "sha_and/sha_genericity/sandglass.atlas";
constexpr const char* kSkeletonName = "sa";
constexpr const char* kTimerEffect = "RoRestri_diff_manchester.csb";
constexpr const char* kTextChild = "Text";
constexpr int kLeafCount = 3;

// Where the overlays sit inside the picture, and where the timer's marker ends its run.
const Vec2 kOverlayPosition(44.5f, 67.5f);
const Vec2 kTimerMarkerEnd(41, -64);

// Face timeline: the frame of each ShowType and the stretch of each CardAnimation.
struct Stretch {
    int from;
    int to;
};
// Both tables are indexed directly by the enum value, so a new show type or animation needs an
// entry here as well as a wider range check in show or doExit.
constexpr int kShowFrames[] = {20, 0, 145};
constexpr Stretch kFaceStretches[] = {{0, 20},  {30, 50},   {51, 70},
                                      {74, 93}, {145, 170}, {200, 230}};

// Overlay timelines.
constexpr Stretch kIceLoop{25, 230};
constexpr Stretch kIceBreak{250, 275};
constexpr Stretch kTimerLoop{0, 200};
constexpr Stretch kLeavesLoop{0, 120};
// The flip back starts on the frame where the first flip ends, so the card does not jump between
// them.
constexpr Stretch kTwoFaceToSecond{0, 28};
constexpr Stretch kTwoFaceToFirst{28, 56};
constexpr Stretch kCycleLoop{0, 60};
constexpr Stretch kCycleRestart{60, 120};
constexpr Stretch kCycleHit{120, 150};
constexpr Stretch kSnowflakeTick{0, 60};
constexpr int kTimerEffectFrames = 37;

constexpr float kFadeSeconds = 0.3f;
constexpr float kSandglassPulseDelay = 0.43333f;
// Equal to the number's two scalings of 0.2 s each, so the sandglass settles just as the pulse
// ends.
constexpr float kSandglassPulseSeconds = 0.4f;
constexpr float kSnowflakeUpdateDelay = 1.0f;
constexpr float kCycleRestartDelay = 1.0f;
constexpr float kCycleHitDelay = 0.5f;
constexpr float kIceBreakDelay = 0.3f;
constexpr float kIceRemoveDelay = 0.5f;
constexpr float kLeafDelay = 0.3f;
constexpr float kLeafFallSeconds = 1.6667f;

constexpr const char* kSoundSandglassEmpty = "RoRestri_age_value";
constexpr const char* kSoundSandglassTick = "RoRestri_bas_one_to_many";
constexpr const char* kSoundSnowflake = "RoRestri_pum_mixup";
constexpr const char* kSoundCycleTick = "RoRestri_key_song";
constexpr const char* kSoundCycleHit = "RoRestri_she_well";
constexpr const char* kSoundTwoFace = "RoRestri_roc_exam";
constexpr const char* kSoundLeaf = "RoRestri_def_hang";
constexpr const char* kSoundTimer = "RoRestri_flo_egg";

constexpr int kCodes = 52; // two-face codes: code mod 13 the rank, code / 13 the suit

bool isSuit(int suit) {
    return suit >= 0 && suit <= 3;
}

bool isRank(int rank) {
    return rank >= 0 && rank <= 12;
}

using CardKindSteps::showNumber;

void play(engine::ActionTimeline* timeline, Stretch stretch, bool loop) {
    if (timeline != nullptr) {
        timeline->gotoFrameAndPlay(stretch.from, stretch.to, loop);
    }
}

void hold(engine::ActionTimeline* timeline, int frame) {
    if (timeline != nullptr) {
        timeline->gotoFrameAndPause(frame);
    }
}

// The skeleton is not part of the scene: refreshSandglass adds it to the body under kSkeletonName,
// and it is found again by that name. The answer is null when the body or the skeleton is missing.
engine::SkeletonAnimation* sandglassSkeleton(engine::Node* overlay) {
    engine::Node* body = childAt(overlay, {NodeCard::kFacePanelEntry, kSandglassBody});
    return body != nullptr ? body->getChildByName<engine::SkeletonAnimation>(kSkeletonName)
                           : nullptr;
}

} // namespace

// True for neighbours on a circle of 13 ranks. Adding 13 keeps the remainder from going negative:
// 0 and 12 give (0 - 12 + 13) % 13 = 1, while 12 and 0 give 25 % 13 = 12. Equal ranks give 0 and
// do not count, and a value outside 0..12 is a neighbour of nothing.
bool isAdjacentRank(int a, int b) {
    if (!isRank(a) || !isRank(b)) {
        return false;
    }
    const int step = (a - b + 13) % 13;
    return step == 1 || step == 12;
}

// --- set-up ------------------------------------------------------------------------------

bool NodeCard::init() {
    if (!Node::init()) {
        return false;
    }
    settled = true;
    carriesKey = false;
    busy = false;
    overlays_ = {};
    return true;
}

// Settles an open card. A bad rank makes the card undecided, while a bad suit leaves it the type
// it had, so neither wrong value is stored.
void NodeCard::setRankSuit(int rank, int suit) {
    if (rank != CardData::kRankUndecided && !isRank(rank) && rank != CardData::kAnyRank) {
        engine::Log::warning("card " + std::to_string(model.id) + ": rank " + std::to_string(rank) +
                             " is no rank, the card is left undecided");
        rank = CardData::kRankUndecided;
    }
    // With a nonzero rankStep the type stays as it is: the suit passed in is ignored, without a
    // warning even when it is no suit.
    if (model.rankStep == 0) {
        if (isSuit(suit)) {
            model.type = suit;
        } else {
            engine::Log::warning("card " + std::to_string(model.id) + ": suit " +
                                 std::to_string(suit) + " is no suit, the card keeps " +
                                 std::to_string(model.type));
        }
    }
    model.rank = rank;
    refresh();
}

void NodeCard::setCardData(const CardData& data) {
    model = data;
    model.covers.clear();
    coverIds.clear();
    for (const int32_t id : data.covers) {
        const bool again = std::find(coverIds.begin(), coverIds.end(), id) != coverIds.end();
        if (again || id == data.id) {
            engine::Log::warning(
                "card " + std::to_string(data.id) + ": cover id " + std::to_string(id) +
                (again ? " is listed twice, kept once" : " is the card itself, left out"));
            continue;
        }
        model.covers.push_back(id);
        coverIds.push_back(id);
    }
    // A two-face card starts as its first face, whatever rank and type the record had: code 30
    // gives rank 4 and suit 2. The codes are mended first, so the suit falls in 0..3.
    if (model.faceCodes.size() >= 2) {
        mendFaceCodes();
        model.rank = model.faceCodes[0] % 13;
        model.type = model.faceCodes[0] / 13;
    }
    refresh();
}

// Puts a random code in place of each of the first two that is out of range. The new code is
// stored in the record, so later calls find it valid and the face stays the same; valid codes draw
// nothing from the generator.
void NodeCard::mendFaceCodes() {
    for (std::size_t i = 0; i < 2 && i < model.faceCodes.size(); ++i) {
        int32_t& code = model.faceCodes[i];
        if (code >= 0 && code < kCodes) {
            continue;
        }
        const int32_t mended = static_cast<int32_t>(engine::Random48::next() % kCodes);
        engine::Log::warning("card " + std::to_string(model.id) + ": two-face code " +
                             std::to_string(code) + " is outside 0..51, replaced by " +
                             std::to_string(mended));
        code = mended;
    }
}

void NodeCard::turnFaceUp() {}

// Empty here: a kind with a picture overrides it and calls loadFace with its own scene.
void NodeCard::buildFace() {}

// Replaces the face scene and looks up its parts. The old face goes first, so after a false answer
// the card has no face at all. A missing timeline, touch widget, panel or picture is only logged
// and the answer is still true, so users of those pointers must check them for null.
bool NodeCard::loadFace(const std::string& file, int frame) {
    // The overlays go before the face. All but the sandglass hang inside the old picture, and
    // their slots would go on holding nodes that are no longer on the card.
    for (std::size_t i = 0; i < kOverlayKinds; ++i) {
        dropOverlay(static_cast<CardOverlay>(i));
    }
    if (faceRoot_) {
        faceRoot_->removeFromParent();
    }
    faceRoot_.reset();
    faceTimeline_.reset();
    // These three point into the scene just removed, so they are cleared before the new load can
    // fail.
    touchWidget_ = nullptr;
    facePanel_ = nullptr;
    picture_ = nullptr;

    engine::ActionTimeline* timeline = nullptr;
    engine::Node* root = engine::CSLoader::createNode(file, timeline);
    if (root == nullptr) {
        return false;
    }
    faceRoot_ = root;
    // The face is the card's first child, drawn before anything added earlier.
    int z = 0;
    // The face goes below the front child but never above 0: a front child at z 0 puts it at -1,
    // one at z 5 leaves it at 0.
    if (!getChildren().empty()) {
        z = std::min(0, getChildren().front()->getLocalZOrder() - 1);
    }
    addChild(root, z);
    if (timeline != nullptr) {
        faceTimeline_ = timeline;
        root->runAction(timeline);
        timeline->gotoFrameAndPause(frame);
    } else {
        engine::Log::warning("card face " + file + " has no timeline, the card cannot turn");
    }

    const auto missing = [&file](int entry) {
        engine::Log::warning("card face " + file + " has no '" + resourceName(entry) +
                             "' (UI-name entry " + std::to_string(entry) + ")");
    };
    touchWidget_ =
        engine::SceneHelper::seekByName<engine::ui::Widget>(root, resourceName(kTouchWidgetEntry));
    facePanel_ = childAt(root, {kFacePanelEntry});
    picture_ = facePanel_ != nullptr ? engine::SceneHelper::seekByName<engine::Sprite>(
                                           facePanel_, resourceName(kPictureEntry))
                                     : nullptr;
    if (touchWidget_ == nullptr) {
        missing(kTouchWidgetEntry);
    } else {
        // The listener keeps a plain pointer to the card, so the touch widget must not outlive it.
        touchWidget_->addTouchEventListener(
            [this](engine::Ref* widget, engine::ui::TouchEventType type) {
                onCardTouch(widget, type);
            });
    }
    if (facePanel_ == nullptr) {
        missing(kFacePanelEntry);
    }
    if (picture_ == nullptr) {
        missing(kPictureEntry);
    }
    return true;
}

// --- showing -----------------------------------------------------------------------------

void NodeCard::show(int showType) {
    // This check keeps the index inside kShowFrames.
    if (showType < ShowFaceUp || showType > ShowStockBack) {
        engine::Log::warning("card " + std::to_string(model.id) + ": no show type " +
                             std::to_string(showType));
        return;
    }
    hold(faceTimeline_.get(), kShowFrames[showType]);
}

// Starts one stretch of the face timeline and returns without waiting for its end. The range check
// guards the index into kFaceStretches, and a card without a timeline simply does not move.
void NodeCard::doExit(int animation) {
    if (animation < AnimTurnUp || animation > AnimStockFlyOff) {
        engine::Log::warning("card " + std::to_string(model.id) + ": no card animation " +
                             std::to_string(animation));
        return;
    }
    play(faceTimeline_.get(), kFaceStretches[animation], false);
}

void NodeCard::onCardTouch(engine::Ref* /*widget*/, engine::ui::TouchEventType type) {
    // The press alone counts, not the release, and a card that still has cover ids ignores it
    // silently.
    if (type != engine::ui::TouchEventType::Began || !coverIds.empty()) {
        return;
    }
    LayerCardTable* table = tableLayer();
    if (table == nullptr) {
        engine::Log::warning("card " + std::to_string(model.id) +
                             ": tapped outside the play layer, the tap is ignored");
        return;
    }
    table->onCardTapped(this);
}

LayerCardTable* NodeCard::tableLayer() {
    // The parent is looked up until it proves to be a table layer. After that the stored pointer
    // is used for good, even if the card is moved to another parent, so it must stay valid as long
    // as the card can be tapped.
    if (cachedTable_ == nullptr) {
        cachedTable_ = dynamic_cast<LayerCardTable*>(getParent());
    }
    return cachedTable_;
}

void NodeCard::setSuitSprite(engine::Sprite* sprite, int suit) {
    if (sprite == nullptr) {
        return;
    }
    // The pictures count from 1, so suit 3 shows "edi/type_4.png". Unlike a bad rank, which leaves
    // the sprite alone, a bad suit falls back to suit 0.
    if (!isSuit(suit)) {
        engine::Log::warning("card: suit " + std::to_string(suit) +
                             " has no picture, the first suit's is shown");
        suit = 0;
    }
    sprite->setSpriteFrame("edi/type_" + std::to_string(suit + 1) + ".png");
}

void NodeCard::setRankSprite(engine::Sprite* sprite, int suit, int rank) {
    if (sprite == nullptr) {
        return;
    }
    if (!isRank(rank)) {
        engine::Log::warning("card: rank " + std::to_string(rank) + " has no picture");
        return;
    }
    // Suits 0 and 1 use the red pictures, 2 and 3 the black ones, with ranks counted from 1: rank
    // 12 of suit 2 is "edi/black_13.png".
    sprite->setSpriteFrame((suit > 1 ? "edi/black_" : "edi/red_") + std::to_string(rank + 1) +
                           ".png");
}

// --- overlays ----------------------------------------------------------------------------

NodeCard::OverlayRef& NodeCard::slot(CardOverlay overlay) {
    return overlays_[static_cast<std::size_t>(overlay)];
}

const NodeCard::OverlayRef& NodeCard::slot(CardOverlay overlay) const {
    return overlays_[static_cast<std::size_t>(overlay)];
}

// Gives the slot if it still holds the overlay made with this serial, else null. A delayed
// callback needs both tests, since its overlay may have been dropped and a new one made while it
// waited, and a filled slot alone would not show that.
NodeCard::OverlayRef* NodeCard::liveSlot(CardOverlay overlay, unsigned serial) {
    OverlayRef& s = slot(overlay);
    return s.node && s.serial == serial ? &s : nullptr;
}

engine::Node* NodeCard::getOverlay(CardOverlay overlay) const {
    return slot(overlay).node.get();
}

engine::ActionTimeline* NodeCard::getOverlayTimeline(CardOverlay overlay) const {
    return slot(overlay).timeline.get();
}

engine::Node* NodeCard::overlayParent() {
    // Logged once per card, as each refresh of a faceless card with counters comes through here
    // again.
    if (picture_ == nullptr && !facelessLogged_) {
        facelessLogged_ = true;
        engine::Log::warning("card " + std::to_string(model.id) +
                             ": no face picture, its counter overlays are not drawn");
    }
    return picture_;
}

// Loads an overlay scene, hangs it under the parent and fills the slot; on false the slot is
// unchanged. The slot must be empty beforehand, as the refresh methods make sure, because a node
// already in it would stay in the tree with nothing left to remove it.
bool NodeCard::makeOverlay(CardOverlay overlay, int sceneEntry, int nameEntry,
                           engine::Node* parent) {
    if (parent == nullptr) {
        return false;
    }
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* node = engine::CSLoader::createNode(resourceName(sceneEntry), timeline);
    if (node == nullptr) {
        return false;
    }
    node->setName(resourceName(nameEntry));
    // An overlay on the card itself sits at the card's origin; one inside the picture is moved to
    // the shared overlay point.
    node->setPosition(parent == this ? Vec2(0, 0) : kOverlayPosition);
    parent->addChild(node);
    if (timeline != nullptr) {
        node->runAction(timeline);
    }
    OverlayRef& s = slot(overlay);
    s.node = node;
    s.timeline = timeline;
    s.serial = ++nextSerial_;
    return true;
}

// Takes the overlay off at once, with no animation. Emptying the slot also turns away callbacks
// still waiting for it, and an empty slot may be dropped again.
void NodeCard::dropOverlay(CardOverlay overlay) {
    OverlayRef& s = slot(overlay);
    if (s.node) {
        s.node->removeFromParent();
    }
    s = OverlayRef{};
}

// The overlay stays in its slot while it fades, so a refresh in those 0.3 s finds it there and
// makes no second one. The final drop checks the serial, so it cannot take away a newer overlay.
void NodeCard::fadeOutOverlay(CardOverlay overlay) {
    OverlayRef& s = slot(overlay);
    if (!s.node) {
        return;
    }
    const unsigned serial = s.serial;
    s.node->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds),
                                               engine::CallFunc::create([this, overlay, serial] {
                                                   if (liveSlot(overlay, serial) != nullptr) {
                                                       dropOverlay(overlay);
                                                   }
                                               })));
}

// Brings the overlays into line with the record. For snowflake, ice, timer, leaves and cycle a
// negative count changes nothing, 0 drops the overlay at once and a positive count makes it if it
// is not there. An overlay already present keeps its running animation, so repeated calls do not
// restart it.
void NodeCard::refresh() {
    refreshSandglass();
    refreshSnowflake();
    refreshIce();
    refreshTimer();
    refreshLeaves();
    refreshTwoFace();
    refreshCycle();
}

void NodeCard::refreshSandglass() {
    // Never removed here: its own tick fades it out.
    if (model.sandglass <= 0) {
        return;
    }
    OverlayRef& s = slot(CardOverlay::Sandglass);
    if (!s.node) {
        // The parent is the card, not the picture, so a sandglass can be drawn even on a card
        // whose face has no picture.
        if (!makeOverlay(CardOverlay::Sandglass, kSandglassS, kSandglassN, this)) {
            return;
        }
        hold(s.timeline.get(), 0);
        if (engine::Node* body = childAt(s.node.get(), {kFacePanelEntry, kSandglassBody})) {
            auto* skeleton = engine::SkeletonAnimation::createWithFile(kSandglassSkeleton,
                                                                       kSandglassAtlas, 1.0f);
            skeleton->setAnimation(0, "idle", true);
            body->addChild(skeleton, 0, kSkeletonName);
        }
    }
    showNumber(childAt(s.node.get(), {kFacePanelEntry, kSandglassNumber}), model.sandglass);
}

void NodeCard::refreshSnowflake() {
    if (model.snowflake < 0) {
        return;
    }
    if (model.snowflake == 0) {
        // This is immediate, so a refresh during the last tick's animation ends it early and the
        // fade never starts.
        dropOverlay(CardOverlay::Snowflake);
        return;
    }
    OverlayRef& s = slot(CardOverlay::Snowflake);
    if (!s.node) {
        if (!makeOverlay(CardOverlay::Snowflake, kSnowflakeS, kSnowflakeN, overlayParent())) {
            return;
        }
        hold(s.timeline.get(), 0);
    }
    showNumber(childAt(s.node.get(), {kFacePanelEntry, kBitmapNumber}), model.snowflake);
}

void NodeCard::refreshIce() {
    if (model.ice < 0) {
        return;
    }
    if (model.ice == 0) {
        dropOverlay(CardOverlay::Ice);
        return;
    }
    OverlayRef& s = slot(CardOverlay::Ice);
    // Ice shows no number, so an overlay that is already there needs no update.
    if (!s.node && makeOverlay(CardOverlay::Ice, kIceS, kIceN, overlayParent())) {
        play(s.timeline.get(), kIceLoop, true);
    }
}

void NodeCard::refreshTimer() {
    if (model.timer < 0) {
        return;
    }
    if (model.timer == 0) {
        dropOverlay(CardOverlay::Timer);
        return;
    }
    OverlayRef& s = slot(CardOverlay::Timer);
    // The flight starts only together with a new overlay; started on each refresh, the timer would
    // begin again every time.
    if (!s.node && makeOverlay(CardOverlay::Timer, kTimerS, kTimerN, overlayParent())) {
        play(s.timeline.get(), kTimerLoop, true);
        startTimerFlight();
    }
}

// The overlay's action is the clock: with a timer of 30 the marker moves for 30 s and then calls
// timerRunOut. The time is read once, so a later change to another positive value does not alter a
// running flight. The callback carries the serial, so a timer dropped meanwhile does not go off.
void NodeCard::startTimerFlight() {
    OverlayRef& s = slot(CardOverlay::Timer);
    const unsigned serial = s.serial;
    const auto seconds = static_cast<float>(model.timer);
    auto* arrive = engine::CallFunc::create([this, serial] { timerRunOut(serial); });
    if (engine::Node* marker = childAt(s.node.get(), {kInner, kFacePanelEntry})) {
        marker->runAction(
            engine::Sequence::create(engine::MoveTo::create(seconds, kTimerMarkerEnd), arrive));
    } else {
        engine::Log::warning("card " + std::to_string(model.id) +
                             ": the timer overlay has no marker, the timer only counts down");
        // Without a marker the overlay itself waits the same time, so the timer still runs out.
        s.node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), arrive));
    }
}

void NodeCard::timerRunOut(unsigned serial) {
    if (liveSlot(CardOverlay::Timer, serial) == nullptr) {
        return;
    }
    // Zeroed together with the overlay: with the old value left, the next refresh would make the
    // overlay again and start a second run.
    model.timer = 0;
    dropOverlay(CardOverlay::Timer);
    playEffect(kSoundTimer);
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* effect = engine::CSLoader::createNode(kTimerEffect, timeline);
    if (effect == nullptr) {
        return;
    }
    effect->setPosition(0, 0);
    // The effect hangs on the card, as the timer overlay is gone by now.
    addChild(effect, 0);
    if (timeline != nullptr) {
        effect->runAction(timeline);
        timeline->gotoFrameAndPlay(0, kTimerEffectFrames, false);
    }
    // The frame count divided by the timeline's rate gives the running time in seconds. The effect
    // then removes itself, also when it had no timeline to play.
    effect->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTimerEffectFrames / engine::ActionTimeline::kFramesPerSecond),
        engine::RemoveSelf::create()));
}

void NodeCard::refreshLeaves() {
    if (model.leaves < 0) {
        return;
    }
    if (model.leaves == 0) {
        dropOverlay(CardOverlay::Leaves);
        return;
    }
    OverlayRef& s = slot(CardOverlay::Leaves);
    if (!s.node) {
        if (!makeOverlay(CardOverlay::Leaves, kLeavesS, kSharedN, overlayParent())) {
            return;
        }
        play(s.timeline.get(), kLeavesLoop, true);
    }
    showLeaves(model.leaves);
}

// The leaves are numbered from 0 and those below the count stay visible: a count of 2 shows leaves
// 0 and 1 and hides leaf 2. A count above 3 looks the same as 3.
void NodeCard::showLeaves(int count) {
    engine::Node* group = childAt(slot(CardOverlay::Leaves).node.get(), {kFacePanelEntry});
    if (group == nullptr) {
        return;
    }
    for (int i = 0; i < kLeafCount; ++i) {
        if (engine::Node* leaf =
                group->getChildByName(resourceName(kLeafPrefix) + std::to_string(i))) {
            leaf->setVisible(i < count);
        }
    }
}

void NodeCard::refreshTwoFace() {
    if (model.faceCodes.size() < 2) {
        dropOverlay(CardOverlay::TwoFace);
        return;
    }
    // The divisions below need codes in 0..51 to give a real suit and rank.
    mendFaceCodes();
    OverlayRef& s = slot(CardOverlay::TwoFace);
    if (!s.node) {
        if (!makeOverlay(CardOverlay::TwoFace, kTwoFaceS, kSharedN, overlayParent())) {
            return;
        }
        hold(s.timeline.get(), 0);
        // A new overlay is held at frame 0, the first face's side, so the flag must go back with
        // it or the next flip would play the wrong half.
        showingSecondFace = false;
    }
    engine::Node* faces = childAt(s.node.get(), {kFacePanelEntry, kInner, kPictureEntry});
    const auto sprite = [faces](int entry) {
        return dynamic_cast<engine::Sprite*>(childAt(faces, {entry}));
    };
    const int first = model.faceCodes[0];
    const int second = model.faceCodes[1];
    // Both faces are filled in each time; the timeline decides which of them is seen.
    setSuitSprite(sprite(kFirstSuit), first / 13);
    setRankSprite(sprite(kFirstRank), first / 13, first % 13);
    setSuitSprite(sprite(kSecondSuit), second / 13);
    setRankSprite(sprite(kSecondRank), second / 13, second % 13);
}

void NodeCard::refreshCycle() {
    if (model.cycle < 0) {
        return;
    }
    if (model.cycle == 0) {
        dropOverlay(CardOverlay::Cycle);
        return;
    }
    OverlayRef& s = slot(CardOverlay::Cycle);
    if (!s.node) {
        if (!makeOverlay(CardOverlay::Cycle, kCycleS, kSharedN, overlayParent())) {
            return;
        }
        play(s.timeline.get(), kCycleLoop, true);
    }
    showCycleCount(model.cycle);
    // Remembers the first count shown, as the value the counter goes back to: after a refresh at
    // 5, one at 3 leaves the start at 5. playCycleHit sets it to 0 to make room for a new counter.
    if (cycleStart < 1) {
        cycleStart = model.cycle;
    }
}

void NodeCard::showCycleCount(int count) {
    engine::Node* label =
        childAt(slot(CardOverlay::Cycle).node.get(), {kFacePanelEntry, kCycleBadge, kCycleCount});
    // The digits are in a child of the label, so the label itself is looked up first and may be
    // missing.
    if (label != nullptr) {
        showNumber(label->getChildByName(kTextChild), count);
    }
}

// --- counter steps -----------------------------------------------------------------------

void NodeCard::tickSandglass() {
    if (CardCounters::tickSandglass(model)) {
        playSandglassTick();
    }
}

// Shows a tick the record has already taken. The sound and the spin start at once and the number
// swells after 0.43 s. At about 0.83 s the skeleton idles again, refresh writes a count that is
// still above 0, and an empty sandglass begins to fade.
void NodeCard::playSandglassTick() {
    playEffect(model.sandglass == 0 ? kSoundSandglassEmpty : kSoundSandglassTick);
    const unsigned serial = slot(CardOverlay::Sandglass).serial;
    if (engine::SkeletonAnimation* skeleton =
            sandglassSkeleton(slot(CardOverlay::Sandglass).node.get())) {
        skeleton->setAnimation(0, "rotate", false);
        skeleton->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f),
                                                     engine::ScaleTo::create(0.5f, 1.0f)));
    }
    const auto pulse = [this, serial] {
        OverlayRef* s = liveSlot(CardOverlay::Sandglass, serial);
        engine::Node* number =
            s != nullptr ? childAt(s->node.get(), {kFacePanelEntry, kSandglassNumber}) : nullptr;
        if (number != nullptr) {
            number->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.3f),
                                                       engine::ScaleTo::create(0.2f, 1.0f)));
        }
    };
    const auto settle = [this, serial] {
        if (OverlayRef* s = liveSlot(CardOverlay::Sandglass, serial)) {
            if (engine::SkeletonAnimation* skeleton = sandglassSkeleton(s->node.get())) {
                skeleton->setAnimation(0, "idle", true);
            }
            // The count is read when the action runs, not when the tick was made. The fade has to
            // start here, because refresh leaves an empty sandglass alone.
            if (model.sandglass == 0) {
                fadeOutOverlay(CardOverlay::Sandglass);
            }
        }
        // Runs even when the sandglass is gone, so the other overlays are brought up to date too.
        refresh();
    };
    runAfterDelay(this,
                  engine::Sequence::create(engine::CallFunc::create(pulse),
                                           engine::DelayTime::create(kSandglassPulseSeconds),
                                           engine::CallFunc::create(settle)),
                  kSandglassPulseDelay);
}

bool NodeCard::tickSnowflake() {
    if (model.snowflake < 1) {
        return false;
    }
    const bool melted = CardCounters::tickSnowflake(model);
    // Called after the record has changed, because it shows the count it finds there.
    playSnowflakeTick();
    return melted;
}

void NodeCard::playSnowflakeTick() {
    // Copied now, so the number shown a second later belongs to this tick even if another has
    // followed.
    const int count = model.snowflake;
    playEffect(kSoundSnowflake);
    OverlayRef& s = slot(CardOverlay::Snowflake);
    if (!s.node) {
        return;
    }
    play(s.timeline.get(), kSnowflakeTick, false);
    const unsigned serial = s.serial;
    runAfterDelay(
        this, engine::CallFunc::create([this, serial, count] {
            OverlayRef* live = liveSlot(CardOverlay::Snowflake, serial);
            // A refresh at count 0 may have dropped the overlay during the wait; there is then
            // nothing to fade.
            if (live == nullptr) {
                return;
            }
            showNumber(childAt(live->node.get(), {kFacePanelEntry, kBitmapNumber}), count);
            if (count == 0) {
                fadeOutOverlay(CardOverlay::Snowflake);
            }
        }),
        kSnowflakeUpdateDelay);
}

bool NodeCard::tickCycleCounter() {
    if (model.cycle <= 0) {
        return false;
    }
    const bool restarted = CardCounters::tickCycle(model, cycleStart);
    // After a restart model.cycle already holds the value to begin again from, and playCycleTick
    // shows that value once the turn is over.
    playCycleTick(restarted);
    return restarted;
}

void NodeCard::playCycleTick(bool restarted) {
    playEffect(kSoundCycleTick);
    if (!restarted) {
        showCycleCount(model.cycle);
        return;
    }
    // The counter ran out: it shows 0 while the overlay turns, then its first value again.
    showCycleCount(0);
    OverlayRef& s = slot(CardOverlay::Cycle);
    if (!s.node) {
        return;
    }
    play(s.timeline.get(), kCycleRestart, false);
    const unsigned serial = s.serial;
    const int restartedAt = model.cycle;
    runAfterDelay(this, engine::CallFunc::create([this, serial, restartedAt] {
                      // The loop resumes only on the same overlay. A hit during the wait empties
                      // the slot, so its animation is not overwritten by this one.
                      if (OverlayRef* live = liveSlot(CardOverlay::Cycle, serial)) {
                          showCycleCount(restartedAt);
                          play(live->timeline.get(), kCycleLoop, true);
                      }
                  }),
                  kCycleRestartDelay);
}

void NodeCard::playCycleHit() {
    // The counter goes whether or not its overlay could be drawn: a counter left behind
    // would take every open card the player spends on it.
    CardCounters::clearCycle(model, cycleStart);
    // With the start cleared, a later counter on this card records its own first value in
    // refreshCycle.
    cycleStart = 0;
    OverlayRef& s = slot(CardOverlay::Cycle);
    if (!s.node) {
        return;
    }
    playEffect(kSoundCycleHit);
    // The overlay leaves the card's references at once and removes itself when its hit
    // has played, so a refresh meanwhile neither cuts it short nor keeps it.
    const engine::RefPtr<engine::Node> node = s.node;
    // Played before the slot is emptied, as the timeline is reached through it.
    play(s.timeline.get(), kCycleHit, false);
    s = OverlayRef{};
    node->runAction(engine::Sequence::create(engine::DelayTime::create(kCycleHitDelay),
                                             engine::RemoveSelf::create()));
}

void NodeCard::flipTwoFaced() {
    // The overlay is tested first, so a card without one does not flip its record either and what
    // is played stays the same as what is shown.
    if (!slot(CardOverlay::TwoFace).node || !CardCounters::flipTwoFace(model, showingSecondFace)) {
        return;
    }
    playTwoFaceFlip();
}

void NodeCard::playTwoFaceFlip() {
    OverlayRef& s = slot(CardOverlay::TwoFace);
    if (s.node) {
        // The flag already names the face being turned to: true plays frames 0 to 28, false 28 to
        // 56.
        play(s.timeline.get(), showingSecondFace ? kTwoFaceToSecond : kTwoFaceToFirst, false);
    }
    // Rewrites the face sprites but leaves the running flip alone, since the overlay exists.
    refresh();
    playEffect(kSoundTwoFace);
}

void NodeCard::showCloudTick(bool /*cleared*/) {}

void NodeCard::showTumblerTick(bool /*emptied*/) {}

// Takes the ice off the record, then lets the overlay break by itself: 0.3 s of waiting, the
// break, and removal 0.5 s after it starts. The slot is emptied at once, because a refresh that
// found ice at 0 would otherwise drop the overlay before the break had played.
void NodeCard::removeIce() {
    if (!CardCounters::removeIce(model)) {
        return;
    }
    OverlayRef& s = slot(CardOverlay::Ice);
    const engine::RefPtr<engine::Node> node = s.node;
    // Both references are taken before the slot is emptied. The delayed callback keeps its own
    // copy of this one, so the timeline is still there when the break starts.
    const engine::RefPtr<engine::ActionTimeline> timeline = s.timeline;
    s = OverlayRef{};
    if (!node) {
        return;
    }
    // With no timeline there is no break to show, so the ice goes immediately.
    if (!timeline) {
        node->removeFromParent();
        return;
    }
    // The breaking ice runs on the overlay itself, which goes with the card.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(kIceBreakDelay),
        engine::CallFunc::create([timeline] { play(timeline.get(), kIceBreak, false); }),
        engine::DelayTime::create(kIceRemoveDelay), engine::RemoveSelf::create()));
}

// Takes one leaf off the record at once and shows it 0.3 s later. The new count is also the number
// of the leaf that goes: from 3 to 2, leaf 2 is hidden on the card and child 2 of the falling
// scene is shown.
void NodeCard::removeLeaf() {
    if (model.leaves < 1) {
        return;
    }
    const int count = --model.leaves;
    const unsigned serial = slot(CardOverlay::Leaves).serial;
    runAfterDelay(
        this, engine::CallFunc::create([this, serial, count] {
            playEffect(kSoundLeaf);
            engine::ActionTimeline* timeline = nullptr;
            if (engine::Node* fall =
                    engine::CSLoader::createNode(resourceName(kLeafFallS), timeline)) {
                const std::string shown = resourceName(kLeafFallPrefix) + std::to_string(count);
                // The falling scene has its leaves as separate children, so the ones with another
                // number are hidden.
                for (engine::Node* child : fall->getChildren()) {
                    child->setVisible(child->getName() == shown);
                }
                addChild(fall);
                if (timeline != nullptr) {
                    fall->runAction(timeline);
                    timeline->gotoFrameAndPlay(0, false);
                }
                fall->runAction(engine::Sequence::create(
                    engine::DelayTime::create(kLeafFallSeconds), engine::RemoveSelf::create()));
            }
            // The fall plays even when the overlay is gone; only hiding the leaf on the card needs
            // the overlay this call started with.
            if (liveSlot(CardOverlay::Leaves, serial) != nullptr) {
                showLeaves(count);
            }
        }),
        kLeafDelay);
}
