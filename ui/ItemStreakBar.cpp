/*
 * Draws a StreakRun and animates its steps; the run decides what a card does, and the bar shows
 * the result. advance() redraws just the slot that was filled and, on a complete run, goes to
 * payReward(), which schedules startNextRound() after a delay. The other changes, such as an undo
 * or a broken run, alter the run first and then redraw everything through refresh(). bindNode()
 * has to come first, because it measures the width and slot spacing that refresh() works with.
 */
#include "ui/ItemStreakBar.h"

#include "cardgame/LayerCardTable.h"
#include "economy/ItemCoinCounter.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/platform/Random48.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/ImageView.h"
#include "services/UiNameTable.h"
#include "ui/EntryTimeline.h"

#include <string>

using engine::Vec2;

namespace {

constexpr int kPanelEntry = 3;
constexpr int kBackgroundEntry = 425;
constexpr int kSlotEntry = 54;
constexpr int kSlotPictureEntry = 386;
constexpr int kSlotFrameEntry = 428;
constexpr int kRewardHolderEntry = 173;
constexpr int kRewardPictureEntry = 118;
constexpr float kStepSeconds = 0.3f;
constexpr float kRewardDropY = 100;

engine::Node* find(engine::Node* root, const std::string& name) {
    return root != nullptr && !name.empty() ? engine::SceneHelper::seekNodeByName(root, name)
                                            : nullptr;
}

// Shows a frame of the shared sheet on a sprite or an image widget.
void showFrame(engine::Node* node, const std::string& frame) {
    // A node of another type, or a null one, is left as it is. The Plist type makes the image
    // widget look the name up among sheet frames instead of loading a file.
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) {
        image->loadTexture(frame, engine::ui::TextureResType::Plist);
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        sprite->setSpriteFrame(frame);
    }
}

// The generator is advanced only when the run asks for a draw; otherwise the run gets 0 and the
// random sequence stays where it was.
long drawFor(const StreakRun& run) {
    return run.needsDraw() ? engine::Random48::next() : 0;
}

} // namespace

ItemStreakBar* ItemStreakBar::create() {
    return engine::create<ItemStreakBar>();
}

bool ItemStreakBar::init() {
    return Node::init();
}

void ItemStreakBar::bindNode(engine::Node* editorNode, engine::Node* parent) {
    if (editorNode == nullptr || parent == nullptr) {
        engine::Log::warning("streak bar: nothing to bind, the bar stays out of the HUD");
        return;
    }
    editorNode_ = editorNode;
    parent_ = parent;
    parent->addChild(this);
    timeline_ = runEntryTimeline(editorNode, kTimelineEntry, 0);
    panel_ = find(editorNode, resourceName(kPanelEntry));
    // Without the panel the parts are searched for under the whole editor node.
    engine::Node* root = panel_ != nullptr ? panel_ : editorNode;
    background_ = find(root, resourceName(kBackgroundEntry));
    if (background_ != nullptr) {
        // Taken before the first refresh(), which overwrites the node's width.
        boundWidth_ = background_->getContentSize().width;
    }
    for (int i = 0; i < StreakRun::kSlots; ++i) {
        engine::Node* slot = find(root, resourceName(kSlotEntry) + std::to_string(i + 1));
        slots_[static_cast<std::size_t>(i)] = slot;
        parts_[static_cast<std::size_t>(i)] = {find(slot, resourceName(kSlotPictureEntry)),
                                               find(slot, resourceName(kSlotFrameEntry))};
    }
    if (slots_[0] != nullptr && slots_[1] != nullptr) {
        // Slot 1 lies to the right of slot 2, so the difference is positive: x 300 and x 240 give
        // 60. If either slot is missing the spacing stays 0 and the background keeps its bound
        // width.
        spacing_ = static_cast<int>(slots_[0]->getPositionX() - slots_[1]->getPositionX());
    }
    reward_ = find(find(root, resourceName(kRewardHolderEntry)), resourceName(kRewardPictureEntry));
    // Comes last, because its refresh() uses the slots, the width and the spacing found above.
    newRound();
}

void ItemStreakBar::newRound() {
    run_.newRound(drawFor(run_));
    refresh();
}

void ItemStreakBar::copyRun(const StreakRun& other) {
    run_.copyFrom(other);
    refresh();
}

// A value of 0 empties the slot by hiding both parts. A value above kWildValue or below 0 shows
// them but leaves the picture's frame unchanged.
void ItemStreakBar::showSlotValue(const SlotParts& parts, int value) {
    for (engine::Node* node : {parts.picture, parts.frame}) {
        if (node != nullptr) {
            node->setVisible(value != 0);
        }
    }
    if (value >= 1 && value <= StreakRun::kWildValue && parts.picture != nullptr) {
        showFrame(parts.picture, "farmland/realize/type" + std::to_string(value) + ".png");
    }
}

void ItemStreakBar::refresh() {
    const int length = run_.length();
    if (background_ != nullptr) {
        const engine::Size size = background_->getContentSize();
        // The width is worked out from the bound width and not from the current one, so repeated
        // calls do not shrink it further. With a spacing of 60, a run two slots short of kSlots
        // gives a background 120 narrower than when bound.
        background_->setContentSize(
            engine::Size(boundWidth_ - static_cast<float>(spacing_ * (StreakRun::kSlots - length)),
                         size.height));
    }
    for (int i = 0; i < StreakRun::kSlots; ++i) {
        if (engine::Node* slot = slots_[static_cast<std::size_t>(i)]) {
            slot->setVisible(i < length);
        }
        showSlotValue(parts_[static_cast<std::size_t>(i)], run_.slot(i));
    }
    if (reward_ != nullptr) {
        // Reward kinds count from 0 and the frame names from 1, so kind 0 shows reward1.png.
        showFrame(reward_,
                  "farmland/realize/reward" + std::to_string(run_.rewardKind() + 1) + ".png");
    }
}

// A hidden bar returns before the run is touched, so cards played meanwhile do not count.
bool ItemStreakBar::advance(int cardKind) {
    if (editorNode_ == nullptr || !editorNode_->isVisible()) {
        return false;
    }
    const StreakRun::Step step = run_.advance(cardKind);
    if (!step.taken) {
        return false;
    }
    const SlotParts& parts = parts_[static_cast<std::size_t>(step.slot)];
    showSlotValue(parts, step.value);
    if (parts.picture != nullptr) {
        // The picture starts at scale 0 and the frame at opacity 0, so that both grow into view;
        // without these resets the actions would have nothing to change.
        parts.picture->setScale(0);
        parts.picture->runAction(engine::ScaleTo::create(kStepSeconds, 1));
    }
    if (parts.frame != nullptr) {
        parts.frame->setOpacity(0);
        parts.frame->runAction(engine::FadeIn::create(kStepSeconds));
    }
    if (step.complete) {
        payReward();
    }
    return step.oneShort;
}

// Kind 0 pays coins; any other kind adds one card to the table, a wild one for kind 2. Both ends
// of the coin flight are converted into the flight parent's space. Without a card table no card is
// added, but the next round is still scheduled.
void ItemStreakBar::payReward() {
    const Vec2 origin = editorNode_->convertToWorldSpace(Vec2(0, 0));
    if (run_.rewardKind() == 0) {
        engine::Node* flightParent = parent_ != nullptr ? parent_ : this;
        ItemCoinCounter::flyCoins(flightParent, flightParent->convertToNodeSpace(origin),
                                  flightParent->convertToNodeSpace(ItemCoinCounter::endPos),
                                  kRewardCoins);
    } else if (LayerCardTable* table = LayerCardTable::getInstance()) {
        table->addStreakRewardCards(1, run_.rewardKind() == 2,
                                    editorNode_->convertToWorldSpaceAR(Vec2(0, 0)));
    }
    // refresh() does not touch the reward's visibility, so the picture stays hidden until
    // startNextRound() shows it.
    if (reward_ != nullptr) {
        reward_->setVisible(false);
    }
    // The finished run is kept during the delay, so the full bar stays on screen until the next
    // one is drawn.
    runAction(engine::Sequence::create(engine::DelayTime::create(kNextRoundSeconds),
                                       engine::CallFunc::create([this] { startNextRound(); })));
}

// The paid reward is counted before the new run is drawn, because the draw depends on the rewards
// paid so far. refresh() sets the new picture while the reward is still hidden; it then drops from
// y 100 to 0 in 0.3 seconds.
void ItemStreakBar::startNextRound() {
    run_.countReward();
    run_.newRound(drawFor(run_));
    refresh();
    if (reward_ != nullptr) {
        reward_->setPosition(0, kRewardDropY);
        reward_->setVisible(true);
        reward_->runAction(engine::MoveTo::create(kStepSeconds, Vec2(0, 0)));
    }
}

void ItemStreakBar::stepBack() {
    run_.stepBack();
    refresh();
}

void ItemStreakBar::clear() {
    run_.clear();
    refresh();
}
