/*
 * Runs the merge event's clock and decides when its screen may open by itself. secondsLeft is more
 * than a getter: from the minimum level on, it can write a new end time and clear the board, the
 * builds and the chests. autoShowDue goes through it, so asking that question can start an event
 * too.
 */
#include "minigames/merge/LayerMergeEvent.h"

#include "cardgame/LevelData.h"
#include "engine/settings/SettingsStore.h"
#include "minigames/merge/ItemBlueChest.h"
#include "minigames/merge/LayerMergeBuild.h"
#include "minigames/merge/NodeMergeItem.h"
#include "services/EndTime.h"
#include "services/GameClock.h"
#include "services/Settings.h"

int LayerMergeEvent::endTime = -1;

int LayerMergeEvent::secondsLeft() {
    if (LevelData::level() < kMinimumLevel) {
        return -1;
    }
    if (endTime == -1) {
        endTime = EndTime::read(kEndTimeKey);
    }
    const int now = nowSeconds();
    const int64_t end = endTime;
    // An end of 0 goes straight to a new event. Otherwise the pause holds while less than 1296000
    // s have passed since the end; at exactly that many the next event starts.
    if (end != 0 && static_cast<int64_t>(now) - end < kPause) {
        if (now >= end) {
            return -1;
        }
        // An end more than 60 days ahead, as after the clock was set back, falls through and is
        // replaced by a new event.
        if (end - now <= kEventLength) {
            return static_cast<int>(end - now);
        }
    }
    return startEvent(now);
}

int LayerMergeEvent::startEvent(int now) {
    endTime = EndTime::write(kEndTimeKey, static_cast<int64_t>(now) + kEventLength);
    reset();
    return EndTime::secondsLeft(endTime, now, kEventLength);
}

void LayerMergeEvent::reset() {
    // The board and its bubbles.
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    store->setStringForKey("merge_plate", "");
    store->setStringForKey(NodeMergeItem::kBubblesKey, "");
    // The list in memory must go with the stored text, or the next saveBubbles would write the old
    // bubbles back.
    NodeMergeItem::bubblesEndTime.clear();
    LayerMergeBuild::reset();
    ItemBlueChest::reset();
}

bool LayerMergeEvent::canAutoShow() {
    return hasScreen() && autoShowDue();
}

bool LayerMergeEvent::autoShowDue() {
    if (secondsLeft() <= 0) {
        return false;
    }
    // Tickets are only counted here, not converted: 3 chests and 30 tickets make 5, which is
    // enough. The sum is 64-bit so that large counts cannot overflow it.
    const int64_t chests = static_cast<int64_t>(ItemBlueChest::chestCount(0)) +
                           ItemBlueChest::tickets() / kTicketsPerChest;
    return chests > 4 &&
           EndTime::shownLongAgo(getIntSetting(kShowTimeKey, 0), nowSeconds(), kShowGap);
}

void LayerMergeEvent::markShown() {
    setIntSetting(kShowTimeKey, nowSeconds());
}

LayerMergeEvent* LayerMergeEvent::create() {
    return nullptr;
}

bool LayerMergeEvent::hasScreen() {
    return false;
}
