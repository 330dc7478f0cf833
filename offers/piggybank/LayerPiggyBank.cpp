/*
 * Runs the piggy bank from the settings store: its window, coins, bought flag and auto-show stage.
 * `secondsLeft` is more than a query, since it calls `reset` when `windowState` reports a new
 * window due, and that empties the bank.
 */
#include "offers/piggybank/LayerPiggyBank.h"

#include "cardgame/LevelData.h"
#include "engine/events/NotificationCenter.h"
#include "services/ClampedInt.h"
#include "services/GameClock.h"
#include "services/Settings.h"

#include <algorithm>

OfferEndTime LayerPiggyBank::endTime(LayerPiggyBank::kEndTimeKey, LayerPiggyBank::kWindow);

int LayerPiggyBank::windowState(int64_t end, int64_t now) {
    // With an end of 1000000, the pause lasts through 1518399 and a new window is due at 1518400.
    // An end more than one window ahead passes this test but neither inner one, so it also starts
    // a new window.
    if (end != 0 && now - end <= kWindow - 1) {
        if (now >= end) {
            return -1; // the pause after a window
        }
        if (end - now <= kWindow) {
            return static_cast<int>(end - now);
        }
    }
    return kStartWindow;
}

int LayerPiggyBank::secondsLeft() {
    // Tested first so that no window starts below the first level.
    if (LevelData::level() < kFirstLevel) {
        return -1;
    }
    const int left = windowState(endTime.end(), nowSeconds());
    if (left != kStartWindow) {
        return left;
    }
    reset();
    return kWindow;
}

void LayerPiggyBank::reset() {
    setIntSetting(kShowKey, 0);
    setIntSetting(kCoinsKey, 0);
    endTime.set(static_cast<int64_t>(nowSeconds()) + kWindow);
    setIntSetting(kBoughtKey, 0);
}

int LayerPiggyBank::count() {
    return std::clamp(getIntSetting(kCoinsKey, 0), 0, fullCoinsCount);
}

void LayerPiggyBank::addCoins(int n) {
    // The sum may be stored above the cap: 64500 + 3000 saves 67500, which `count` reads as 65000.
    setIntSetting(kCoinsKey, std::max(0, ClampedInt::add(count(), n)));
    engine::NotificationCenter::getInstance()->postNotification(kCountChanged);
}

bool LayerPiggyBank::isBought() {
    return getIntSetting(kBoughtKey, 0) == 1;
}

void LayerPiggyBank::setBought() {
    setIntSetting(kBoughtKey, 1);
}

bool LayerPiggyBank::canAutoShow() {
    // While `hasPopup` is false the rule is not evaluated, so this call cannot start a window.
    return hasPopup && wantsAutoShow();
}

bool LayerPiggyBank::wantsAutoShow() {
    switch (getIntSetting(kShowKey, 0)) {
    case 0:
        return secondsLeft() > 0;
    case 1:
        return count() >= openCoinsCount && !isBought() && secondsLeft() > 0;
    case 2:
        return count() >= fullCoinsCount && !isBought() && secondsLeft() > 0;
    case 3: {
        const int left = secondsLeft();
        // A window started by this very call has 518400 seconds left and fails the last-day test.
        return !isBought() && left >= 1 && left <= kLastDay;
    }
    default:
        return false;
    }
}

void LayerPiggyBank::markAutoShown() {
    setIntSetting(kShowKey, ClampedInt::add(getIntSetting(kShowKey, 0), 1));
}

LayerPiggyBank* LayerPiggyBank::create() {
    return nullptr;
}
