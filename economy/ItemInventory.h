#pragma once

#include "economy/GameItem.h"
#include "engine/base/Geometry.h"

// The items the player owns: every feature reads, adds and grants them here. Plain counts
// live in the settings store under "booster_count" + kind; timed items keep only an end time
// on the game clock under "unlimitied_booster_end_time" + kind; coins, unlimited lives, dice
// and free drops are handed to the stores that own them. No state of its own: every value
// is read from and written to the settings store at once.
//
// Kinds outside 0..38 (and the no-item kind -1) own nothing: count answers 0, add and grant
// leave every store untouched.
class ItemInventory {
public:
    // Where an amount of a kind goes when it is added or granted.
    enum class Store {
        None,           // ignored
        Plain,          // "booster_count" + kind, never below 0
        Coins,          // the coin balance
        Timed,          // minutes onto the kind's end time
        UnlimitedLives, // minutes of unlimited lives
        MonopolyDice,   // the dice board's dice
        DashDice,       // the dream dash's dice
        JackpotDrops,   // free drops of the jackpot board
        JourneyDice,    // the dice journey's dice
        AllPerks,       // the amount onto each of the perks 30 to 33
    };
    static Store addStore(int kind);
    // Only kinds 0 to 15 are credited by a grant; a feature that pays another kind credits
    // it in its own store.
    static Store grantStore(int kind);

    static int count(int kind);
    static void add(int kind, int n);
    static void grant(int kind, int n);

    // The plain count before its first write.
    static int defaultCount(int kind);

    // Timed items. Kinds 3 to 6 read the timed item of kind + 4.
    // An end still ahead is extended by `seconds`; an expired one starts afresh from now.
    static void addTimedSeconds(int kind, int seconds);
    static int timedSecondsLeft(int kind);
    static bool isTimedActive(int kind);
    // The kind whose end time `kind` reads: kind + 4 for 3 to 6, the kind itself for 7 to
    // 10 and 15, -1 for any other.
    static int timedKind(int kind);

    // Start boosters 3 to 6: unlocked from level 3 × kind, priced by the level's booster
    // cost list when it has four entries, else by the fixed prices.
    static bool isUnlocked(int kind);
    static int unlockLevel(int kind);
    static int coinPrice(int kind);

    // Control points of the curved flights of items, coins and stars from a to b: the
    // middle of the way pushed sideways (left or right of the direction of flight) by a
    // random 0.15 to 0.35 of its length, each axis with its own draw.
    static engine::Vec2 controlPointLeft(engine::Vec2 a, engine::Vec2 b);
    static engine::Vec2 controlPointRight(engine::Vec2 a, engine::Vec2 b);
};
