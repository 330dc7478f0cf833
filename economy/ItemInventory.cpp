/*
 * Routes item amounts to the stores that keep them. grant filters kinds through grantStore and
 * then calls add, which switches on addStore and either hands the amount over, extends an end time
 * or writes the plain count. Time left is read separately, through timedKind, which ties each
 * start booster to its unlimited twin. The rest gives unlock levels, prices and the curve points
 * that coin flights use.
 */
#include "economy/ItemInventory.h"

#include "cardgame/LevelData.h"
#include "economy/ItemCoinCounter.h"
#include "economy/LivesStore.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Random48.h"
#include "events/dreamdash/LayerDreamDash.h"
#include "events/journey/LayerAsiaJourney.h"
#include "events/monopoly/LayerMonopoly.h"
#include "minigames/jackpot/LayerJackpotBoard.h"
#include "services/ClampedInt.h"
#include "services/GameClock.h"
#include "services/Settings.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Vec2;

namespace {

constexpr int kSecondsPerMinute = 60;

std::string countKey(int kind) {
    return "booster_count" + std::to_string(kind);
}

// The spelling is part of the saved key; changing it would leave stored end times unread.
std::string endTimeKey(int kind) {
    return "unlimitied_booster_end_time" + std::to_string(kind);
}

bool isStartBooster(int kind) {
    return kind >= GameItemRemoveThree && kind <= GameItemColourWilds;
}

// Minutes as seconds, saturating.
int minutesToSeconds(int minutes) {
    // Widened before multiplying, since an int product would overflow from 35,791,395 minutes on.
    return ClampedInt::clamp(static_cast<int64_t>(minutes) * kSecondsPerMinute);
}

void post(const char* name) {
    engine::NotificationCenter::getInstance()->postNotification(name);
}

} // namespace

ItemInventory::Store ItemInventory::addStore(int kind) {
    if (!isGameItem(kind)) {
        return Store::None;
    }
    switch (kind) {
    case GameItemCoins:
        return Store::Coins;
    case GameItemMonopolyDice:
        return Store::MonopolyDice;
    case GameItemDashDice:
        return Store::DashDice;
    case GameItemDashGoldStars:
        return Store::None;
    case GameItemJackpotDrops:
        return Store::JackpotDrops;
    case GameItemJourneyDice:
        return Store::JourneyDice;
    case GameItemPerkAll:
        return Store::AllPerks;
    case GameItemCoinBonus:
        return Store::Timed;
    case GameItemUnlimitedLives:
        return Store::UnlimitedLives;
    default:
        break;
    }
    if (kind >= GameItemUnlimitedRemoveThree && kind <= GameItemUnlimitedColourWilds) {
        return Store::Timed;
    }
    // Start boosters 3 to 6 end here too: their counts are kept apart from the end times of kinds
    // 7 to 10.
    return Store::Plain;
}

ItemInventory::Store ItemInventory::grantStore(int kind) {
    // The limit is checked before addStore, so kind 16 is a plain count for add but is ignored by
    // grant.
    if (!isGameItem(kind) || kind > GameItemCoinBonus) {
        return Store::None;
    }
    return addStore(kind);
}

int ItemInventory::defaultCount(int kind) {
    if (kind == GameItemWildCard || kind == GameItemFiveMoreCards) {
        return 2;
    }
    // Perks must start at 0 because their count is used as a percentage, as in
    // LivesStore::regenPeriod; the general default of 3 would hand out a bonus nobody earned.
    if (kind >= GameItemPerkCoins && kind <= GameItemPerkAll) {
        return 0;
    }
    return 3;
}

int ItemInventory::count(int kind) {
    if (!isGameItem(kind)) {
        return 0;
    }
    if (kind == GameItemCoins) {
        return ItemCoinCounter::coins();
    }
    if (kind == GameItemMonopolyDice) {
        return LayerMonopoly::dice();
    }
    return getIntSetting(countKey(kind).c_str(), defaultCount(kind));
}

void ItemInventory::add(int kind, int n) {
    switch (addStore(kind)) {
    case Store::None:
        return;
    case Store::Coins:
        ItemCoinCounter::addCoins(n);
        return;
    case Store::MonopolyDice:
        LayerMonopoly::addDice(n);
        return;
    case Store::DashDice:
        LayerDreamDash::addDice(n);
        return;
    case Store::JackpotDrops:
        LayerJackpotBoard::addFreeDrops(n);
        return;
    case Store::JourneyDice:
        LayerAsiaJourney::addDice(n);
        return;
    case Store::Timed:
        addTimedSeconds(kind, minutesToSeconds(n));
        return;
    case Store::AllPerks:
        // Goes one level deep only, as kinds 30 to 33 are all plain. Each perk gets the full n,
        // and the chest perks post their own refresh.
        for (int perk = GameItemPerkCoins; perk <= GameItemPerkStarChest; ++perk) {
            add(perk, n);
        }
        return;
    case Store::UnlimitedLives:
        LivesStore::addUnlimitedSeconds(minutesToSeconds(n));
        return;
    case Store::Plain:
        break;
    }
    // count supplies the default before the first write, so adding 1 to an untouched kind 3 stores
    // 4.
    setIntSetting(countKey(kind).c_str(), ClampedInt::addAtLeastZero(count(kind), n));
    // Posted after the write, so that a listener reading the count finds the new value.
    if (kind == GameItemPerkStarChest) {
        post("refresh_star_chest");
    } else if (kind == GameItemPerkLevelChest) {
        post("refresh_level_chest");
    }
}

void ItemInventory::grant(int kind, int n) {
    if (grantStore(kind) != Store::None) {
        add(kind, n);
    }
}

int ItemInventory::timedKind(int kind) {
    if (isStartBooster(kind)) {
        // The unlimited kinds follow in the same order: 3 maps to 7 and 6 to 10. Renumbering
        // either group breaks this.
        return kind + 4;
    }
    if ((kind >= GameItemUnlimitedRemoveThree && kind <= GameItemUnlimitedColourWilds) ||
        kind == GameItemCoinBonus) {
        return kind;
    }
    return -1;
}

void ItemInventory::addTimedSeconds(int kind, int seconds) {
    // Passes only kinds that hold an end time themselves. Kind 3 reads the time of kind 7 but is
    // refused here; callers must name 7.
    if (timedKind(kind) != kind) {
        engine::Log::warning("items: kind " + std::to_string(kind) +
                             " keeps no end time, its time is not extended");
        return;
    }
    const std::string key = endTimeKey(kind);
    const int end = getIntSetting(key.c_str(), 0);
    const int now = nowSeconds();
    // With 60 seconds to add at time 900, an end of 1000 becomes 1060; at time 1200 the same end
    // has expired and becomes 1260.
    setIntSetting(key.c_str(), ClampedInt::add(now < end ? end : now, seconds));
}

int ItemInventory::timedSecondsLeft(int kind) {
    const int timed = timedKind(kind);
    if (timed < 0) {
        return 0;
    }
    // Subtracted in 64 bits, so extreme stored values cannot overflow.
    const long long left =
        static_cast<long long>(getIntSetting(endTimeKey(timed).c_str(), 0)) - nowSeconds();
    return left > 0 ? ClampedInt::clamp(left) : 0;
}

bool ItemInventory::isTimedActive(int kind) {
    return timedSecondsLeft(kind) > 0;
}

bool ItemInventory::isUnlocked(int kind) {
    // False for every kind that is not a start booster, although unlockLevel answers 0 for those.
    return isStartBooster(kind) && LevelData::level() >= unlockLevel(kind);
}

int ItemInventory::unlockLevel(int kind) {
    // Kind 3 unlocks at level 9, kind 6 at level 18.
    return isStartBooster(kind) ? 3 * kind : 0;
}

int ItemInventory::coinPrice(int kind) {
    if (!isStartBooster(kind)) {
        return 0;
    }
    // The check above keeps the index within 0 to 3, which both price lists rely on.
    const auto index = static_cast<std::size_t>(kind - GameItemRemoveThree);
    // A list of fewer than four entries is ignored as a whole, not filled up from the fixed
    // prices.
    if (LevelData::boosterCost.size() >= 4) {
        // A negative price from a broken level file costs nothing rather than paying coins.
        return std::max(LevelData::boosterCost[index], 0);
    }
    constexpr int kFixedPrices[] = {2500, 3000, 4000, 4000};
    return kFixedPrices[index];
}

namespace {

// The flight's middle pushed a quarter turn aside (+90 left, -90 right).
Vec2 controlPoint(Vec2 a, Vec2 b, double turn) {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double angle = std::atan2(dy, dx);
    // The angle goes to degrees, is turned, and goes back to radians.
    const double turned = ((angle * 360 / 6.283185) + turn) / 360 * 2 * 3.1415925;
    const double u = static_cast<double>(engine::Random48::next() % 5) * 0.1;
    const double v = static_cast<double>(engine::Random48::next() % 5) * 0.1;
    // From (0, 0) to (100, 0) with turn 90, x stays near 50 and y lands between 15 and 35. When
    // both points are equal the length is 0 and the result is that point.
    return Vec2(static_cast<float>(a.x + (dx + (u + 0.3) * length * std::cos(turned)) * 0.5),
                static_cast<float>(a.y + (dy + (v + 0.3) * length * std::sin(turned)) * 0.5));
}

} // namespace

Vec2 ItemInventory::controlPointLeft(Vec2 a, Vec2 b) {
    return controlPoint(a, b, 90);
}

Vec2 ItemInventory::controlPointRight(Vec2 a, Vec2 b) {
    return controlPoint(a, b, -90);
}
