#include "economy/ItemCoinCounter.h"

void ItemCoinCounter::addCoins(int /*n*/) {}

int ItemCoinCounter::coins() {
    return 0;
}
