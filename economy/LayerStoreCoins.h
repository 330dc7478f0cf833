#pragma once

// The coin store. Purchases confirmed by the host are counted per store item under
// "item_bought" + k until the running screen credits them.
class LayerStoreCoins {
public:
    // add: one more confirmed purchase of store item k; otherwise one credited (never
    // below 0).
    static void markBought(int k, bool add);
    static bool isBought(int k);
    static int boughtCount(int k);
};
