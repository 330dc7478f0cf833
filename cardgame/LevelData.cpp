#include "cardgame/LevelData.h"

#include "services/Settings.h"

#include <algorithm>

int LevelData::level() {
    return std::clamp(getIntSetting("card_level", 1), kFirstLevel, kLastLevel);
}

void LevelData::setLevel(int n) {
    setIntSetting("card_level", n);
}
