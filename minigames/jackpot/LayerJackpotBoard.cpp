/*
 * Keeps the jackpot balances in the settings store and the end of the run in a static cache over
 * the store. Tickets become free drops through convertFullTickets, and free drops together with
 * the running clock decide autoShowDue. While hasBoard answers false, canAutoShow stays false
 * whatever the balances are.
 */
#include "minigames/jackpot/LayerJackpotBoard.h"
#include "services/ClampedInt.h"

#include "services/EndTime.h"
#include "services/GameClock.h"
#include "services/Settings.h"

#include <algorithm>

int LayerJackpotBoard::endTime = -1;

int LayerJackpotBoard::tickets() {
    return std::clamp(getIntSetting(kTicketKey, 0), 0, kTicketsPerDrop);
}

void LayerJackpotBoard::addTickets(int n) {
    // The sum starts from the clamped read, so tickets past a full set do not pile up: 5 and 1
    // more stores 6, which reads as 5 again.
    setIntSetting(kTicketKey, ClampedInt::add(tickets(), n));
}

int LayerJackpotBoard::freeDrops() {
    return getIntSetting(kFreeDropKey, 0);
}

void LayerJackpotBoard::addFreeDrops(int n) {
    setIntSetting(kFreeDropKey, ClampedInt::add(freeDrops(), n));
}

bool LayerJackpotBoard::convertFullTickets() {
    if (tickets() < kTicketsPerDrop) {
        return false;
    }
    addFreeDrops(1);
    // A stored 6 also ends at 0, since both reads give 5.
    addTickets(-tickets());
    return true;
}

int LayerJackpotBoard::secondsLeft() {
    return EndTime::secondsLeft(endTime, kEndTimeKey, kRunLength);
}

void LayerJackpotBoard::setEndTime(int64_t end) {
    endTime = EndTime::write(kEndTimeKey, end);
}

bool LayerJackpotBoard::canAutoShow() {
    return hasBoard() && autoShowDue();
}

bool LayerJackpotBoard::autoShowDue() {
    return secondsLeft() >= 1 && freeDrops() >= 2 &&
           EndTime::shownLongAgo(getIntSetting(kShowTimeKey, 0), nowSeconds(), kShowGap);
}

void LayerJackpotBoard::markAutoShown() {
    setIntSetting(kShowTimeKey, nowSeconds());
}

engine::Scene* LayerJackpotBoard::createScene() {
    return nullptr;
}

bool LayerJackpotBoard::hasBoard() {
    return false;
}
