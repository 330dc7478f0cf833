/*
 * Picks the shown rank from the level, the stock size and the open pile, and passes the chosen
 * rank through elsewhere.
 */
#include "cardgame/ScriptedDraw.h"

int ScriptedDraw::rankFor(int level, int stockCount, bool pileEmpty, int chosenRank) {
    switch (level) {
    case 1:
        return pileEmpty ? 5 : chosenRank;
    case 2:
        // Tested first, so the last card wins over an empty pile.
        if (stockCount == 1) {
            return 7;
        }
        return stockCount == 2 || pileEmpty ? 12 : chosenRank;
    case 3:
        return pileEmpty ? 9 : chosenRank;
    case 11:
    case 23:
        return pileEmpty ? 1 : chosenRank;
    case 501:
        return pileEmpty ? 6 : chosenRank;
    default:
        return chosenRank;
    }
}
