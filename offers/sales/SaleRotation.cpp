/*
 * Rotates the timed sales: `startIfDue` checks level and stored end, then `reset` picks the
 * least-started type, counts it and sets a new end. The settings store carries the state between
 * calls.
 */
#include "offers/sales/SaleRotation.h"

#include "cardgame/LevelData.h"
#include "offers/sales/ESalesType.h"
#include "services/ClampedInt.h"
#include "services/GameClock.h"
#include "services/Settings.h"

OfferEndTime SaleRotation::endTime(SaleRotation::kEndTimeKey, SaleRotation::kLength);

int SaleRotation::secondsLeft() {
    return endTime.secondsLeft();
}

int SaleRotation::saleType() {
    return getIntSetting(kTypeKey, 0);
}

std::string SaleRotation::showTimesKey(int type) {
    return kShowTimesKey + std::to_string(type);
}

int SaleRotation::shownTimes(int type) {
    return getIntSetting(showTimesKey(type).c_str(), 0);
}

void SaleRotation::addShownTimes(int type) {
    const std::string key = showTimesKey(type);
    setIntSetting(key.c_str(), ClampedInt::add(getIntSetting(key.c_str(), 0), 1));
}

int SaleRotation::leastShownType() {
    int chosen = 0;
    int fewest = 10000000;
    for (int type = 0; type < kSalesTypeCount; ++type) {
        const int times = shownTimes(type);
        // The strict comparison keeps the lowest type on a tie: counts 2, 1, 1, 3, 1 choose type
        // 1.
        if (times < fewest) {
            fewest = times;
            chosen = type;
        }
    }
    return chosen;
}

void SaleRotation::reset() {
    // Chosen before `addShownTimes`, which changes the counts being compared.
    const int type = leastShownType();
    // The flag reads backwards from its name: 0 means not auto-shown yet, 1 means already shown.
    setIntSetting(kCanShowKey, 0);
    setIntSetting(kTypeKey, type);
    addShownTimes(type);
    endTime.set(static_cast<int64_t>(nowSeconds()) + kLength);
}

bool SaleRotation::isDue(int64_t end, int64_t now) {
    const bool runningOrResting =
        end != 0 && now - end <= kPause - 1 && (now >= end || end - now <= kLength);
    return !runningOrResting;
}

bool SaleRotation::startIfDue() {
    if (LevelData::level() <= kLastLevelWithout) {
        return false;
    }
    if (!isDue(endTime.end(), nowSeconds())) {
        return false;
    }
    reset();
    return true;
}

bool SaleRotation::canAutoShow() {
    return hasPopup && wantsAutoShow();
}

bool SaleRotation::wantsAutoShow() {
    return secondsLeft() >= 1 && getIntSetting(kCanShowKey, 0) == 0;
}

void SaleRotation::show() {
    setIntSetting(kCanShowKey, 1);
    openSalePopup();
}

int SaleRotation::salePopupId() {
    const int type = saleType();
    // The stored type is checked because it comes from settings; type 4 gives popup 11.
    return type >= 0 && type < kSalesTypeCount ? kFirstPopup + type : -1;
}

void SaleRotation::openSalePopup() {}
