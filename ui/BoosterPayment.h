#pragma once

// How a HUD booster button paid for one use.
enum class BoosterPayment {
    Item,        // one item of the kind was taken
    Coins,       // the price was taken from the balance
    TooFewCoins, // nothing was taken; "show_coins_store" was posted
};

// Pays for one use of the booster `kind` at `price` coins: one item when at least one is
// owned, else the price when the balance covers it, else nothing and the coin store is
// asked for.
BoosterPayment payForBooster(int kind, int price);

inline bool isPaid(BoosterPayment payment) {
    return payment != BoosterPayment::TooFewCoins;
}
