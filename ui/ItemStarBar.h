#pragma once

#include "engine/nodes/Node.h"

// The HUD's score bar with its three stars. The bar itself comes with the game HUD
// widgets; the level's score and the counts the level's end reads are kept here already.
class ItemStarBar : public engine::Node {
public:
    // The score of the level being played.
    static int score;
    // Stars earned, 0 to 3.
    static int starsCount;
    // Cards left on the table, set by the card table after every move.
    static int tableLeft;
    // Stock cards left at the win, set by the card table when the fly-off starts.
    static int leftCardsCount;

    // Adds to the score; the bar climbs towards it once it is built.
    static void addScore(int n);
    static int stars();
};
