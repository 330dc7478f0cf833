/*
 * Keeps the merge tickets and one chest count per kind in the settings store, with no copy in
 * memory. Tickets become chests in two steps: takeChestTickets charges the balance and returns a
 * number, and the caller must hand that number to addChests or the chests are lost.
 */
#include "minigames/merge/ItemBlueChest.h"
#include "services/ClampedInt.h"

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "minigames/MiniGameState.h"
#include "services/Settings.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

std::string chestKey(int kind) {
    return ItemBlueChest::kChestKeyPrefix + std::to_string(kind);
}

} // namespace

int ItemBlueChest::tickets() {
    return std::max(getIntSetting(kTicketKey, 0), 0);
}

void ItemBlueChest::addTickets(int n) {
    setIntSetting(kTicketKey, ClampedInt::add(tickets(), n));
}

bool ItemBlueChest::isKind(int kind) {
    return kind >= 0 && kind < kKinds;
}

int ItemBlueChest::chestCount(int kind) {
    if (!isKind(kind)) {
        return 0;
    }
    // The default for kind 0 must match what reset writes, so that a fresh store and a reset one
    // read alike.
    return getIntSetting(chestKey(kind).c_str(), kind == 0 ? 2 : 0);
}

void ItemBlueChest::addChests(int delta, int kind) {
    if (!isKind(kind)) {
        engine::Log::warning("merge chest kind " + std::to_string(kind) +
                             " does not exist; nothing added");
        return;
    }
    const int count = ClampedInt::add(chestCount(kind), delta);
    setIntSetting(chestKey(kind).c_str(), std::max(count, 0));
    // Posted after the write, so an observer that reads chestCount gets the new count.
    engine::NotificationCenter::getInstance()->postNotification(kChangedNotification);
}

void ItemBlueChest::reset() {
    // Written directly, so unlike addChests this posts no notification.
    setIntSetting(chestKey(0).c_str(), 2);
    setIntSetting(chestKey(1).c_str(), 0);
    setIntSetting(chestKey(2).c_str(), 0);
}

int ItemBlueChest::takeChestTickets() {
    const int balance = tickets();
    const int chests = balance / kTicketsPerChest;
    if (chests > 0) {
        // The remainder stays: 37 tickets give 2 chests and leave 7.
        setIntSetting(kTicketKey, balance - chests * kTicketsPerChest);
    }
    return chests;
}

ItemBlueChest* ItemBlueChest::create() {
    return nullptr;
}
