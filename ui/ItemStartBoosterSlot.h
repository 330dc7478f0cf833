#pragma once

// One start-booster slot of the level-start popup. The slot comes with the HUD widgets; the
// card table already uses up the boosters picked in it.
class ItemStartBoosterSlot {
public:
    // Takes one booster of `kind` (GameItem 3 to 6) from the inventory when one is owned
    // and its timed item does not run. Comes with the item inventory and the slots.
    static void consume(int kind);
};
