#include "minigames/pairs/LayerMagicPairEvent.h"
#include "services/ClampedInt.h"

#include "minigames/MiniGameState.h"
#include "minigames/TicketPath.h"
#include "services/GameClock.h"
#include "services/Settings.h"

#include <algorithm>
#include <string>

int LayerMagicPairEvent::endTime = -1;

int LayerMagicPairEvent::level() {
    return MiniGameState::readIntInRange(kLevelKey, 1, 1, TicketPath::kLevels);
}

int LayerMagicPairEvent::tickets() {
    return std::max(getIntSetting(kTicketKey, kStartTickets), 0);
}

void LayerMagicPairEvent::addTickets(int n) {
    setIntSetting(kTicketKey, ClampedInt::add(tickets(), n));
}

int LayerMagicPairEvent::ticketsForLevel() {
    return TicketPath::priceOf(level());
}

bool LayerMagicPairEvent::hasEnoughTickets() {
    return tickets() >= ticketsForLevel();
}

void LayerMagicPairEvent::levelsPlayable(float& x, float& y, float& z) {
    const TicketPath::Reach r = TicketPath::reach(level(), tickets());
    x = static_cast<float>(r.levels);
    y = static_cast<float>(r.left);
    z = static_cast<float>(r.price);
}

int LayerMagicPairEvent::secondsLeft() {
    if (endTime == -1) {
        endTime = MiniGameState::readEndTime(kEndTimeKey);
    }
    return MiniGameState::secondsLeft(endTime, nowSeconds(), kRunLength);
}

void LayerMagicPairEvent::setEndTime(int64_t end) {
    endTime = MiniGameState::writeEndTime(kEndTimeKey, end);
}

bool LayerMagicPairEvent::canAutoShow() {
    return hasPopup() && autoShowDue();
}

bool LayerMagicPairEvent::autoShowDue() {
    const int left = secondsLeft();
    const bool wanted = left > kFreshRun || (left >= 1 && hasEnoughTickets());
    return wanted &&
           MiniGameState::shownLongAgo(getIntSetting(kShowTimeKey, 0), nowSeconds(), kShowGap);
}

void LayerMagicPairEvent::markAutoShown() {
    setIntSetting(kShowTimeKey, nowSeconds());
}

void LayerMagicPairEvent::reset() {
    setIntSetting(kLevelKey, 1);
    setLevelFinished(false);
}

bool LayerMagicPairEvent::isLevelFinished() {
    return getIntSetting(kLevelFinishKey, 0) != 0;
}

void LayerMagicPairEvent::setLevelFinished(bool finished) {
    setIntSetting(kLevelFinishKey, finished ? 1 : 0);
}

int LayerMagicPairEvent::advanceWonLevel() {
    const int won = level();
    setLevelFinished(false);
    if (won <= 7) {
        setIntSetting(kLevelKey, won + 1);
    }
    return won;
}

LayerMagicPairEvent* LayerMagicPairEvent::create() {
    return nullptr;
}

bool LayerMagicPairEvent::hasPopup() {
    return false;
}
