#include "minigames/runner/LayerMonkeyRunEvent.h"
#include "services/ClampedInt.h"

#include "minigames/MiniGameState.h"
#include "minigames/TicketPath.h"
#include "services/GameClock.h"
#include "services/Settings.h"

#include <algorithm>
#include <string>

int LayerMonkeyRunEvent::endTime = -1;
bool LayerMonkeyRunEvent::isRestart = false;

int LayerMonkeyRunEvent::level() {
    return MiniGameState::readIntInRange(kLevelKey, 1, 1, TicketPath::kLevels);
}

int LayerMonkeyRunEvent::tickets() {
    return std::max(getIntSetting(kTicketKey, kStartTickets), 0);
}

void LayerMonkeyRunEvent::addTickets(int n) {
    setIntSetting(kTicketKey, ClampedInt::add(tickets(), n));
}

int LayerMonkeyRunEvent::ticketsForLevel() {
    return TicketPath::priceOf(level());
}

bool LayerMonkeyRunEvent::hasEnoughTickets() {
    return tickets() >= ticketsForLevel();
}

void LayerMonkeyRunEvent::levelsPlayable(float& x, float& y, float& z) {
    const TicketPath::Reach r = TicketPath::reach(level(), tickets());
    x = static_cast<float>(r.levels);
    y = static_cast<float>(r.left);
    z = static_cast<float>(r.price);
}

int LayerMonkeyRunEvent::secondsLeft() {
    if (endTime == -1) {
        endTime = MiniGameState::readEndTime(kEndTimeKey);
    }
    return MiniGameState::secondsLeft(endTime, nowSeconds(), kRunLength);
}

void LayerMonkeyRunEvent::setEndTime(int64_t end) {
    endTime = MiniGameState::writeEndTime(kEndTimeKey, end);
}

bool LayerMonkeyRunEvent::canAutoShow() {
    return hasPopup() && autoShowDue();
}

bool LayerMonkeyRunEvent::autoShowDue() {
    const int left = secondsLeft();
    const bool wanted = left > kFreshRun || (left >= 1 && hasEnoughTickets());
    return wanted &&
           MiniGameState::shownLongAgo(getIntSetting(kShowTimeKey, 0), nowSeconds(), kShowGap);
}

void LayerMonkeyRunEvent::markAutoShown() {
    setIntSetting(kShowTimeKey, nowSeconds());
}

void LayerMonkeyRunEvent::reset() {
    setIntSetting(kLevelKey, 1);
    setIntSetting(kTicketKey, kStartTickets);
    setEndTime(static_cast<int64_t>(nowSeconds()) + kRunLength);
    setIntSetting(kRestartTimesKey, 0);
    setLevelFinished(false);
}

bool LayerMonkeyRunEvent::isLevelFinished() {
    return getIntSetting(kLevelFinishKey, 0) != 0;
}

void LayerMonkeyRunEvent::setLevelFinished(bool finished) {
    setIntSetting(kLevelFinishKey, finished ? 1 : 0);
}

int LayerMonkeyRunEvent::advanceWonLevel() {
    const int won = level();
    setLevelFinished(false);
    if (won <= 7) {
        setIntSetting(kLevelKey, won + 1);
    }
    return won;
}

LayerMonkeyRunEvent* LayerMonkeyRunEvent::create() {
    return nullptr;
}

bool LayerMonkeyRunEvent::hasPopup() {
    return false;
}
