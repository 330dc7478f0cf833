/*
 * Serves the runner event's static calls from one constant TicketEventState built on this event's
 * setting keys and show gap. The cached end time stays outside that object and has to change
 * together with the stored one, so writes go through setEndTime(). Unlike the pairs event, reset()
 * begins a whole new run and not just a new path.
 */
#include "minigames/runner/LayerMonkeyRunEvent.h"

#include "minigames/TicketEventState.h"
#include "services/GameClock.h"
#include "services/Settings.h"

namespace {

constexpr TicketEventState
    kState({LayerMonkeyRunEvent::kLevelKey, LayerMonkeyRunEvent::kTicketKey,
            LayerMonkeyRunEvent::kEndTimeKey, LayerMonkeyRunEvent::kShowTimeKey,
            LayerMonkeyRunEvent::kLevelFinishKey, LayerMonkeyRunEvent::kShowGap});

} // namespace

int LayerMonkeyRunEvent::endTime = -1;
bool LayerMonkeyRunEvent::isRestart = false;

int LayerMonkeyRunEvent::level() {
    return kState.level();
}

int LayerMonkeyRunEvent::tickets() {
    return kState.tickets();
}

void LayerMonkeyRunEvent::addTickets(int n) {
    kState.addTickets(n);
}

int LayerMonkeyRunEvent::ticketsForLevel() {
    return kState.ticketsForLevel();
}

bool LayerMonkeyRunEvent::hasEnoughTickets() {
    return kState.hasEnoughTickets();
}

void LayerMonkeyRunEvent::levelsPlayable(float& x, float& y, float& z) {
    kState.levelsPlayable(x, y, z);
}

int LayerMonkeyRunEvent::secondsLeft() {
    return kState.secondsLeft(endTime);
}

void LayerMonkeyRunEvent::setEndTime(int64_t end) {
    endTime = kState.writeEndTime(end);
}

// The popup test comes first, so while hasPopup() is false the rule is not evaluated at all.
bool LayerMonkeyRunEvent::canAutoShow() {
    return hasPopup() && autoShowDue();
}

bool LayerMonkeyRunEvent::autoShowDue() {
    return kState.autoShowDue(secondsLeft());
}

void LayerMonkeyRunEvent::markAutoShown() {
    kState.markAutoShown();
}

// Sets the balance instead of adding to it, so leftovers are lost: with 50 tickets left, the new
// run still starts with 30. The end is summed in 64 bits to keep the addition from overflowing an
// int, and it goes through setEndTime() because a direct settings write would leave the cached end
// stale.
void LayerMonkeyRunEvent::reset() {
    setIntSetting(kTicketKey, kStartTickets);
    setEndTime(static_cast<int64_t>(nowSeconds()) + kRunLength);
    setIntSetting(kRestartTimesKey, 0);
    kState.startPath();
}

bool LayerMonkeyRunEvent::isLevelFinished() {
    return kState.isLevelFinished();
}

void LayerMonkeyRunEvent::setLevelFinished(bool finished) {
    kState.setLevelFinished(finished);
}

int LayerMonkeyRunEvent::advanceWonLevel() {
    return kState.advanceWonLevel();
}

LayerMonkeyRunEvent* LayerMonkeyRunEvent::create() {
    return nullptr;
}

bool LayerMonkeyRunEvent::hasPopup() {
    return false;
}
