/*
 * Keeps one settings counter per store item, raised by a purchase and lowered by a credit, so
 * several purchases can wait together.
 */
#include "economy/LayerStoreCoins.h"

#include "services/Settings.h"

#include <string>

namespace {

std::string boughtKey(int k) {
    return "item_bought" + std::to_string(k);
}

} // namespace

void LayerStoreCoins::markBought(int k, bool add) {
    const std::string key = boughtKey(k);
    const int count = getIntSetting(key.c_str(), 0);
    if (add) {
        // A credit at zero writes nothing.
        setIntSetting(key.c_str(), count + 1);
    } else if (count > 0) {
        setIntSetting(key.c_str(), count - 1);
    }
}

bool LayerStoreCoins::isBought(int k) {
    return boughtCount(k) > 0;
}

int LayerStoreCoins::boughtCount(int k) {
    return getIntSetting(boughtKey(k).c_str(), 0);
}
