#pragma once

// The designed draws of the first levels: the rank a drawn card of undecided rank shows
// instead of the chosen one, so that each of these levels opens as it was laid out.
//
//     level 1, empty open pile      a Six (5)
//     level 2, last stock card      an Eight (7)
//     level 2, two stock cards or an empty open pile   a King (12)
//     level 3, empty open pile      a Ten (9)
//     levels 11 and 23, empty pile  a Two (1)
//     level 501, empty pile         a Seven (6)
class ScriptedDraw {
public:
    // `stockCount` counts the stock with the card being drawn still in it.
    static int rankFor(int level, int stockCount, bool pileEmpty, int chosenRank);
};
