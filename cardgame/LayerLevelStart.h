#pragma once

// The level-start popup. The popup comes with its own screen; the boosters it lets the
// player pick are already read by the card table after the deal.
class LayerLevelStart {
public:
    // The four start boosters picked, index GameItem - 3 (3 remove three cards, 4 wild card
    // on the table, 5 dice card, 6 colour wild cards).
    static bool isSelect[4];
    // The start booster won by the video roll (3 to 6), -1 none.
    static int videoFinalBooster;
};
