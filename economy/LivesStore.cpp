/*
 * Keeps the life count, the start of the regeneration period and the end of unlimited lives in the
 * settings store. No timer runs here: secondsToNextLife compares the stored start with the clock
 * and credits the elapsed periods when it is called.
 */
#include "economy/LivesStore.h"

#include "economy/GameItem.h"
#include "economy/ItemInventory.h"
#include "engine/base/Log.h"
#include "services/ClampedInt.h"
#include "services/GameClock.h"
#include "services/Settings.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kLivesKey = "livesNum";
constexpr const char* kPeriodStartKey = "lose_lives_time";
constexpr const char* kUnlimitedEndKey = "unlimitied_live_end_time";

} // namespace

int LivesStore::lives() {
    const int stored = getIntSetting(kLivesKey, kMaxLives);
    if (stored < 0 || stored > kMaxLives) {
        // A wild stored value: read as the nearest count the game can show.
        const int safe = std::clamp(stored, 0, kMaxLives);
        engine::Log::warning("\"livesNum\" " + std::to_string(stored) + " is not 0.." +
                             std::to_string(kMaxLives) + ", read as " + std::to_string(safe));
        return safe;
    }
    return stored;
}

void LivesStore::setLives(int n) {
    const int old = lives();
    const int stored = std::clamp(n, 0, kMaxLives);
    setIntSetting(kLivesKey, stored);
    if (stored < old) {
        startRegenTimer();
    }
}

void LivesStore::startRegenTimer() {
    // Only a count one below the maximum starts a period; further losses leave the running one
    // alone.
    if (lives() == kMaxLives - 1) {
        setIntSetting(kPeriodStartKey, nowSeconds());
    }
}

int LivesStore::regenPeriod() {
    const int perk = ItemInventory::count(GameItemPerkLives);
    if (perk < 1) {
        return kBasePeriod;
    }
    // A perk of 100 halves the period; fractions are cut off.
    return static_cast<int>(kBasePeriod / (1.0 + perk / 100.0));
}

int LivesStore::secondsToNextLife() {
    const int start = getIntSetting(kPeriodStartKey, 0);
    const int now = nowSeconds();
    // At least 1, because the period is a divisor below.
    const int period = std::max(regenPeriod(), 1);
    const long long elapsed = static_cast<long long>(now) - start;
    const int result =
        start > 0 && elapsed >= 0 && elapsed < period ? static_cast<int>(period - elapsed) : -1;
    if (start > 0 && elapsed > period) {
        // With a period of 100 and 250 seconds elapsed, two lives are added and the next period
        // starts from now. A start of 0 means that no period is running.
        setLives(ClampedInt::add(lives(), elapsed / period));
        setIntSetting(kPeriodStartKey, lives() < kMaxLives ? now : 0);
    }
    return result;
}

void LivesStore::addUnlimitedSeconds(int s) {
    const int end = unlimitedEndTime();
    const int now = nowSeconds();
    setIntSetting(kUnlimitedEndKey, ClampedInt::add(now < end ? end : now, s));
    // Also refills the lives; as this never lowers the count, no period is started.
    setLives(kMaxLives);
}

int LivesStore::unlimitedEndTime() {
    return getIntSetting(kUnlimitedEndKey, 0);
}

int LivesStore::unlimitedSecondsLeft() {
    const long long left = static_cast<long long>(unlimitedEndTime()) - nowSeconds();
    return left > 0 ? ClampedInt::clamp(left) : 0;
}

bool LivesStore::hasUnlimited() {
    return nowSeconds() < unlimitedEndTime();
}
