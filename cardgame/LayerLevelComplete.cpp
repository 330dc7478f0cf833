#include "cardgame/LayerLevelComplete.h"

int LayerLevelComplete::lastWinTime = 0;
