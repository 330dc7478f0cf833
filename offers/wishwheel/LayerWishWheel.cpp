/*
 * Keeps the event's tickets, multiplier and spin count in saved settings, and derives from them
 * the wheel's angle and the pack's amounts. The ticket and multiplier getters correct values that
 * are too low as they read, and the other methods build on those corrected figures. drawSegment
 * gets the spin count as an argument and saves nothing, so storing a spin's outcome is up to the
 * caller. reset leaves the run's end as it is.
 */
#include "offers/wishwheel/LayerWishWheel.h"

#include "engine/platform/Random48.h"
#include "services/ClampedInt.h"
#include "services/Settings.h"

OfferEndTime LayerWishWheel::endTime(LayerWishWheel::kEndTimeKey, LayerWishWheel::kWindow);

int LayerWishWheel::secondsLeft() {
    return endTime.secondsLeft();
}

void LayerWishWheel::setEndTime(int64_t end) {
    endTime.set(end);
}

int LayerWishWheel::tickets() {
    const int stored = getIntSetting(kTicketsKey, kStartTickets);
    return stored < 0 ? 0 : stored;
}

// Adds to the corrected count: a stored -5 counts as 0, so adding 3 saves 3.
void LayerWishWheel::addTickets(int n) {
    setIntSetting(kTicketsKey, ClampedInt::add(tickets(), n));
}

int LayerWishWheel::multiplier() {
    const int stored = getIntSetting(kMultiplierKey, kStartMultiplier);
    return stored < kStartMultiplier ? kStartMultiplier : stored;
}

void LayerWishWheel::setMultiplier(int percent) {
    setIntSetting(kMultiplierKey, percent);
}

// A multiplier of 120 matches segment 4 and gives 180 degrees. One that no segment shows, such as
// 40, gives 0, the same angle as 100 %.
int LayerWishWheel::multiplierAngle() {
    const int percent = multiplier();
    for (int i = 0; i < kSegments; ++i) {
        if (wheelPercent[i] == percent) {
            return 45 * i;
        }
    }
    return 0;
}

int LayerWishWheel::spinTimes() {
    return getIntSetting(kSpinTimesKey, 0);
}

void LayerWishWheel::reset() {
    setIntSetting(kSpinTimesKey, 0);
    setIntSetting(kMultiplierKey, kStartMultiplier);
    setIntSetting(kTicketsKey, kStartTickets);
}

int LayerWishWheel::rewardAmount(int i) {
    return rewardAmount(i, multiplier());
}

// At 30 %, 18000 coins become about 23400 and are rounded down to 23000, while a count of 2
// becomes 2.6 and stays 2. At 50 % that count reaches 3.
int LayerWishWheel::rewardAmount(int i, int percent) {
    if (i < 0 || i >= kRewards) {
        return 0;
    }
    const float product =
        static_cast<float>(rewardCount[i]) * (static_cast<float>(percent) / 100.0f + 1.0f);
    // A wild stored multiplier must not push the conversion out of the int range.
    constexpr float highest = 2147483520.0f; // the largest float below 2^31
    const int amount = product >= highest ? static_cast<int>(highest)
                       : product <= 0.0f  ? 0
                                          : static_cast<int>(product);
    return amount >= 1001 ? amount - amount % 1000 : amount;
}

// After 6 earlier spins segments 0 and 4 are open, while 6 and 2 are still closed. The default
// case covers the odd segments and turns away numbers off the wheel.
bool LayerWishWheel::isSegmentOpen(int segment, int spinsBefore) {
    switch (segment) {
    case 0:
        return spinsBefore >= 3;
    case 2:
        return spinsBefore >= 10;
    case 4:
        return spinsBefore >= 5;
    case 6:
        return spinsBefore >= 7;
    default:
        return segment >= 0 && segment < kSegments;
    }
}

// A closed segment is drawn again, not swapped for a neighbour. On the first spin of a round four
// of the eight segments are rejected this way.
int LayerWishWheel::drawSegment(int spinsBefore) {
    // Segments 1, 3, 5 and 7 are always open, so the draw ends.
    int segment = 0;
    do {
        segment = static_cast<int>(engine::Random48::next() % kSegments);
    } while (!isSegmentOpen(segment, spinsBefore));
    return segment;
}

LayerWishWheel* LayerWishWheel::create() {
    return nullptr;
}

void LayerWishWheel::refresh() {}
