#pragma once

// The coin balance and its counter widget. The balance comes with the coin service; the
// card table already pays its streak coins through it.
class ItemCoinCounter {
public:
    // Adds n coins (n may be negative). Comes with the coin balance.
    static void addCoins(int n);
    // The balance. Comes with the coin balance: 0 for now.
    static int coins();
};
