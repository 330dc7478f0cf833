#include "ui/BoosterPayment.h"

#include "economy/ItemCoinCounter.h"
#include "economy/ItemInventory.h"
#include "engine/events/NotificationCenter.h"

#include <algorithm>

BoosterPayment payForBooster(int kind, int price) {
    if (ItemInventory::count(kind) >= 1) {
        ItemInventory::add(kind, -1);
        return BoosterPayment::Item;
    }
    // A negative price from a broken level file costs nothing rather than paying coins.
    const int cost = std::max(price, 0);
    if (ItemCoinCounter::coins() < cost) {
        engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
        return BoosterPayment::TooFewCoins;
    }
    ItemCoinCounter::addCoins(-cost);
    return BoosterPayment::Coins;
}
