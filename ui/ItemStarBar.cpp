/*
 * Keeps the level's score and star count as statics and shows them on a bar that climbs towards
 * the score frame by frame. addScore changes only the number; update later moves the bar and the
 * marker and lights a star as the bar passes its threshold. updateStars works out the count from
 * the score at once, without waiting for the bar. The bar bound last is the current one, and reset
 * clears its display along with the numbers.
 */
#include "ui/ItemStarBar.h"

#include "cardgame/LevelData.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "engine/ui/LoadingBar.h"
#include "services/ClampedInt.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"
#include "ui/EntryTimeline.h"
#include "ui/StarThresholds.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kPanelEntry = 9;
constexpr int kBarEntry = 433;
constexpr int kMarkerEntry = 203;
constexpr int kStarMarkEntry = 435;
constexpr int kStarLightEntry = 436;
constexpr const char* kStarLightName = "NodeGameStarLight";
constexpr float kMarkerStartX = -2;

ItemStarBar* current = nullptr;

engine::Node* find(engine::Node* root, const std::string& name) {
    return root != nullptr && !name.empty() ? engine::SceneHelper::seekNodeByName(root, name)
                                            : nullptr;
}

// Built anew at each use, so the thresholds follow the star scores the level data holds at that
// moment.
StarThresholds levelThresholds() {
    return StarThresholds(LevelData::starScores);
}

} // namespace

int ItemStarBar::score = 0;
int ItemStarBar::starsCount = 0;
int ItemStarBar::tableLeft = 0;
int ItemStarBar::leftCardsCount = 0;

ItemStarBar* ItemStarBar::create() {
    return engine::create<ItemStarBar>();
}

bool ItemStarBar::init() {
    return Node::init();
}

ItemStarBar::~ItemStarBar() {
    // A newer bar may have been bound before this one is destroyed; the test keeps its pointer
    // from being cleared.
    if (current == this) {
        current = nullptr;
    }
}

ItemStarBar* ItemStarBar::getInstance() {
    return current;
}

void ItemStarBar::bindNode(engine::Node* editorNode, engine::Node* parent) {
    // Leaving here changes nothing: the earlier current bar, score and stars all stay.
    if (editorNode == nullptr || parent == nullptr) {
        engine::Log::warning("star bar: nothing to bind, the bar stays out of the HUD");
        return;
    }
    editorNode_ = editorNode;
    parent->addChild(this);
    timeline_ = runEntryTimeline(editorNode, kTimelineEntry, 0);
    panel_ = find(editorNode, resourceName(kPanelEntry));
    engine::Node* root = panel_ != nullptr ? panel_ : editorNode;
    bar_ = dynamic_cast<engine::ui::LoadingBar*>(find(root, resourceName(kBarEntry)));
    marker_ = find(root, resourceName(kMarkerEntry));
    const StarThresholds thresholds = levelThresholds();
    if (!thresholds.isUsable()) {
        engine::Log::warning("star bar: the level has no usable star scores (" +
                             std::to_string(LevelData::starScores.size()) +
                             " given), its bar counts as full");
    }
    for (int i = 0; i < 3; ++i) {
        // The marks are numbered from 1 in their names and from 0 in the array: mark 0 is the
        // entry's name followed by "1".
        engine::Node* mark = find(root, resourceName(kStarMarkEntry) + std::to_string(i + 1));
        marks_[static_cast<std::size_t>(i)] = mark;
        if (mark != nullptr) {
            mark->setPositionX(static_cast<float>(thresholds.markX(i)));
        }
    }
    current = this;
    // Binding starts the count afresh, so points added before it are lost.
    score = 0;
    starsCount = 0;
    if (bar_ != nullptr) {
        bar_->setPercent(0);
    }
    if (marker_ != nullptr) {
        marker_->setPositionX(0);
        marker_->setVisible(false);
    }
    // Without this call update would not run and the bar would stay at 0.
    scheduleUpdate();
}

void ItemStarBar::update(float dt) {
    // Without a bar no star is lit from here, and the star count can then rise only through
    // updateStars.
    if (bar_ == nullptr) {
        return;
    }
    const StarThresholds thresholds = levelThresholds();
    const float target = thresholds.percentOf(score);
    const float before = bar_->getPercent();
    // The bar only climbs here; once it has reached or passed the target it rests until the score
    // lifts the target above it.
    if (target <= before) {
        return;
    }
    if (marker_ != nullptr && target > 5) {
        marker_->setVisible(true);
    }
    // The step depends on the frame time, not on the distance left, so a big gain in score takes
    // longer to show and the last step may end a little above the target.
    const float after = before + kClimbPerSecond * dt;
    bar_->setPercent(after);
    if (marker_ != nullptr) {
        // Places the marker 2 units past the bar's end, cut to a whole number: at 50 percent of a
        // width of 201 that is 102.5, so 102.
        marker_->setPositionX(
            static_cast<float>(static_cast<int>(after / 100 * bar_->getContentSize().width + 2)));
    }
    for (int i = 0; i < 3; ++i) {
        const float p = thresholds.starPercent(i);
        // Open below and closed above, so one crossing lights a star once: with a threshold of 50,
        // the step from 49 to 50 lights it and the step from 50 to 51 does not. A long frame can
        // pass several thresholds, and the loop lights them all.
        if (before < p && p <= after) {
            lightStar(i);
        }
    }
}

void ItemStarBar::lightStar(int i) {
    playEffect("RoRestri_fee_thread_safe");
    const std::string file = resourceName(kStarLightEntry);
    // The sound and the star count do not depend on the mark or the light file; only the picture
    // is left out without them.
    if (engine::Node* mark = marks_[static_cast<std::size_t>(i)];
        mark != nullptr && !file.empty()) {
        engine::ActionTimeline* timeline = nullptr;
        if (engine::Node* light = engine::CSLoader::createNode(file, timeline)) {
            light->setPosition(21, 18);
            mark->addChild(light, 0, kStarLightName);
            if (timeline != nullptr) {
                light->runAction(timeline);
                timeline->gotoFrameAndPlay(0, 130, false);
            }
        }
    }
    // Takes the larger value because updateStars may already have counted further than the bar has
    // climbed: lighting the first star leaves a count of 3 alone.
    starsCount = std::max(starsCount, i + 1);
}

// The addition is left to ClampedInt instead of a plain +, which would be undefined behaviour on
// overflow.
void ItemStarBar::addScore(int n) {
    score = ClampedInt::add(score, n);
}

void ItemStarBar::updateStars() {
    starsCount = levelThresholds().starsFor(score, starsCount);
}

int ItemStarBar::stars() {
    return starsCount;
}

void ItemStarBar::reset() {
    score = 0;
    starsCount = 0;
    // With no bar bound the numbers are still reset.
    if (current != nullptr) {
        current->clear();
    }
}

void ItemStarBar::clear() {
    if (bar_ != nullptr) {
        bar_->setPercent(0);
    }
    if (marker_ != nullptr) {
        marker_->setVisible(false);
        marker_->setPositionX(kMarkerStartX);
    }
    for (engine::Node* mark : marks_) {
        if (mark == nullptr) {
            continue;
        }
        // Searches again after each removal until no light is left, so a mark that carries several
        // loses them all.
        while (engine::Node* light = mark->getChildByName(kStarLightName)) {
            light->removeFromParent();
        }
    }
}
