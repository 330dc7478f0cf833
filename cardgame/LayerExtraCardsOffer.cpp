/*
 * Gates both extra-card offers on a ready video and level 40 or higher; a stored day of year then
 * limits the five cards, and a static flag the three.
 */
#include "cardgame/LayerExtraCardsOffer.h"

#include "cardgame/LevelData.h"
#include "economy/NodeRewardedVideo.h"
#include "services/GameClock.h"
#include "services/Settings.h"

namespace {

constexpr int kFirstLevel = 40;

} // namespace

bool LayerExtraCardsOffer::hasShowAdd3 = false;

bool LayerExtraCardsOffer::canOfferFive() {
    return getIntSetting("add_five_v_d", -1) != localDayOfYear() && NodeRewardedVideo::isReady &&
           LevelData::level() >= kFirstLevel;
}

bool LayerExtraCardsOffer::canOfferThree() {
    return !hasShowAdd3 && NodeRewardedVideo::isReady && LevelData::level() >= kFirstLevel;
}

LayerExtraCardsOffer* LayerExtraCardsOffer::create() {
    return nullptr;
}
