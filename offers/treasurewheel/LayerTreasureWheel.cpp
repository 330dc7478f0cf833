/*
 * Keeps the sale's run in saved settings: the purchase count, the flag of a purchase awaiting its
 * spin, the elite flags and the run's end. setBought(true) raises the count that drawRightSegment
 * reads, so it has to come before the draw. The two reward indexes are plain statics that are not
 * saved, and rewardCoins and rewardBoosters look up their amounts from them at call time.
 */
#include "offers/treasurewheel/LayerTreasureWheel.h"

#include "engine/base/Log.h"
#include "engine/platform/Random48.h"
#include "engine/settings/SettingsStore.h"
#include "offers/SavedConfig.h"
#include "services/ClampedInt.h"
#include "services/GameClock.h"
#include "services/Settings.h"

#include <vector>

int LayerTreasureWheel::rewardIndexLeft = 0;
int LayerTreasureWheel::rewardIndexRight = 0;
OfferEndTime LayerTreasureWheel::endTime(LayerTreasureWheel::kEndTimeKey,
                                         LayerTreasureWheel::kWindow);

int LayerTreasureWheel::secondsLeft() {
    return endTime.secondsLeft();
}

void LayerTreasureWheel::setEndTime(int64_t end) {
    endTime.set(end);
}

void LayerTreasureWheel::reset() {
    endTime.set(static_cast<int64_t>(nowSeconds()) + kWindow);
    setIntSetting(kBoughtKey, 0);
    engine::SettingsStore::getInstance()->setStringForKey(kEliteKey, "");
    setIntSetting(kBoughtTimesKey, 0);
}

bool LayerTreasureWheel::isBought() {
    return getIntSetting(kBoughtKey, 0) != 0;
}

void LayerTreasureWheel::setBought(bool bought) {
    // Each call with true adds a purchase, even when one is already waiting, so call it once per
    // purchase. Clearing the flag leaves the count alone.
    if (bought) {
        setIntSetting(kBoughtTimesKey, ClampedInt::add(boughtTimes(), 1));
    }
    setIntSetting(kBoughtKey, bought ? 1 : 0);
}

int LayerTreasureWheel::boughtTimes() {
    return getIntSetting(kBoughtTimesKey, 0);
}

bool LayerTreasureWheel::isElite(int segment) {
    if (segment == 0) {
        return true;
    }
    if (segment < 0 || segment >= kSegments) {
        return false;
    }
    return SavedConfig::load(kEliteKey, kSegments)[segment] == 1;
}

void LayerTreasureWheel::setElite(int segment) {
    if (segment < 0 || segment >= kSegments) {
        engine::Log::warning("treasure wheel: no segment " + std::to_string(segment));
        return;
    }
    // The whole list is rewritten, with any value other than 1 turned into 0, just as isElite
    // reads it. A stored 7 was not elite before and does not become so here.
    std::vector<int> flags = SavedConfig::load(kEliteKey, kSegments);
    for (int& flag : flags) {
        flag = flag == 1 ? 1 : 0;
    }
    flags[segment] = 1;
    SavedConfig::save(kEliteKey, flags);
}

// Never below 1, because segment 0 counts without a stored flag.
int LayerTreasureWheel::eliteCount() {
    int count = 0;
    for (int i = 0; i < kSegments; ++i) {
        count += isElite(i) ? 1 : 0;
    }
    return count;
}

int LayerTreasureWheel::rewardCoins() {
    return rewardIndexLeft >= 0 && rewardIndexLeft < kSegments ? rewardCoinsCount[rewardIndexLeft]
                                                               : rewardCoinsCount[0];
}

// The elite flag is looked up at call time: segment 3 pays 14 while plain and 100 once elite.
// Calling setElite(3) before reading the reward therefore changes what that spin pays.
int LayerTreasureWheel::rewardBoosters() {
    if (rewardIndexRight < 0 || rewardIndexRight >= kSegments) {
        return rewardBoosterCount[1];
    }
    return isElite(rewardIndexRight) ? kEliteBoosters : rewardBoosterCount[rewardIndexRight];
}

// Draws again until the segment is of the wanted kind. With segments 0 and 3 elite, a count of 2
// ends on one of the other six and a count of 4 on 0 or 3; from 5 on the first draw stands.
int LayerTreasureWheel::drawRightSegment() {
    const auto draw = [] { return static_cast<int>(engine::Random48::next() % kSegments); };
    const int times = boughtTimes();
    if (times >= 5) {
        return draw();
    }
    // The first three purchases want a plain segment, the fourth an elite one. Segment 0 is
    // always elite; should a damaged store leave no plain segment, one draw is taken.
    const bool wantElite = times == 4;
    if (!wantElite && eliteCount() == kSegments) {
        engine::Log::warning("treasure wheel: every segment is elite");
        return draw();
    }
    int segment = 0;
    do {
        segment = draw();
    } while (isElite(segment) != wantElite);
    return segment;
}

bool LayerTreasureWheel::canAutoShow() {
    return hasPopup && wantsAutoShow();
}

// The stored flag runs opposite to its key's name: 0, also the default, means the wheel may still
// open by itself, and 1 means it already has.
bool LayerTreasureWheel::wantsAutoShow() {
    return secondsLeft() >= 1 && getIntSetting(kCanShowKey, 0) == 0;
}

void LayerTreasureWheel::markAutoShown() {
    setIntSetting(kCanShowKey, 1);
}

LayerTreasureWheel* LayerTreasureWheel::create() {
    return nullptr;
}

void LayerTreasureWheel::refresh() {}
