/*
 * Serves the pairs event's static calls from one constant TicketEventState built on this event's
 * setting keys and show gap. The only value held here is the cached end time, which secondsLeft()
 * passes in and setEndTime() replaces. There is no popup to build, so canAutoShow() is false even
 * when autoShowDue() would be true.
 */
#include "minigames/pairs/LayerMagicPairEvent.h"

#include "minigames/TicketEventState.h"

namespace {

// A constexpr object cannot change at run time, which is why the end-time cache is a separate
// static passed in by secondsLeft().
constexpr TicketEventState
    kState({LayerMagicPairEvent::kLevelKey, LayerMagicPairEvent::kTicketKey,
            LayerMagicPairEvent::kEndTimeKey, LayerMagicPairEvent::kShowTimeKey,
            LayerMagicPairEvent::kLevelFinishKey, LayerMagicPairEvent::kShowGap});

} // namespace

int LayerMagicPairEvent::endTime = -1;

int LayerMagicPairEvent::level() {
    return kState.level();
}

int LayerMagicPairEvent::tickets() {
    return kState.tickets();
}

void LayerMagicPairEvent::addTickets(int n) {
    kState.addTickets(n);
}

int LayerMagicPairEvent::ticketsForLevel() {
    return kState.ticketsForLevel();
}

bool LayerMagicPairEvent::hasEnoughTickets() {
    return kState.hasEnoughTickets();
}

void LayerMagicPairEvent::levelsPlayable(float& x, float& y, float& z) {
    kState.levelsPlayable(x, y, z);
}

int LayerMagicPairEvent::secondsLeft() {
    return kState.secondsLeft(endTime);
}

// Keeps the int that writeEndTime() returns, not the 64-bit argument, so the cache follows what
// the write produced.
void LayerMagicPairEvent::setEndTime(int64_t end) {
    endTime = kState.writeEndTime(end);
}

bool LayerMagicPairEvent::canAutoShow() {
    return hasPopup() && autoShowDue();
}

bool LayerMagicPairEvent::autoShowDue() {
    return kState.autoShowDue(secondsLeft());
}

void LayerMagicPairEvent::markAutoShown() {
    kState.markAutoShown();
}

// Restarts the path only. Unlike the runner event's reset(), nothing is written to the end time
// here, so a new run also needs setEndTime().
void LayerMagicPairEvent::reset() {
    kState.startPath();
}

bool LayerMagicPairEvent::isLevelFinished() {
    return kState.isLevelFinished();
}

void LayerMagicPairEvent::setLevelFinished(bool finished) {
    kState.setLevelFinished(finished);
}

int LayerMagicPairEvent::advanceWonLevel() {
    return kState.advanceWonLevel();
}

LayerMagicPairEvent* LayerMagicPairEvent::create() {
    return nullptr;
}

bool LayerMagicPairEvent::hasPopup() {
    return false;
}
