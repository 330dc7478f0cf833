/*
 * Holds the process-wide start-booster picks, initially none picked and none won.
 */
#include "cardgame/LayerLevelStart.h"

bool LayerLevelStart::isSelect[4] = {false, false, false, false};
int LayerLevelStart::videoFinalBooster = -1;
