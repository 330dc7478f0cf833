/*
 * Decides from a saved counter whether the offer opens; hasPopup is tested first because countAsk
 * changes that counter.
 */
#include "offers/watchx2/LayerWatchVideoX2.h"

#include "cardgame/LevelData.h"
#include "services/ClampedInt.h"
#include "services/Settings.h"

bool LayerWatchVideoX2::canAutoShow() {
    return hasPopup && countAsk();
}

bool LayerWatchVideoX2::countAsk() {
    if (LevelData::level() < kFirstLevel) {
        return false;
    }
    const int asked = getIntSetting(kAsksKey, 0);
    setIntSetting(kAsksKey, ClampedInt::add(asked, 1));
    // Old values 12, 25 and 38 answer true, so the first yes is the thirteenth counted ask.
    return asked % kEvery == kEvery - 1;
}

LayerWatchVideoX2* LayerWatchVideoX2::create() {
    return nullptr;
}
