/*
 * Keeps the shell tower's tickets, floors and treat index in the settings store and caches only
 * the end time. The auto-show rule joins the time left, a full ticket count and the last show
 * time.
 */
#include "events/shelltower/LayerShellTower.h"

#include "services/ClampedInt.h"
#include "services/EndTime.h"
#include "services/GameClock.h"
#include "services/Settings.h"

#include <algorithm>

namespace {

constexpr const char* kEndKey = "shell_endTime";
constexpr const char* kTicketKey = "shell_ticket";
constexpr const char* kShowKey = "last_shell_showtime";
constexpr const char* kFloorKey = "shell_floor";
constexpr const char* kGhostFloorKey = "shell_ghost_floor";
constexpr const char* kTreatKey = "shell_treat_index";
constexpr bool kScreenBuilt = false;

} // namespace

int LayerShellTower::endTime = -1;

// A missing key reads as a full set of tickets, and stored values outside 0 to kMaxTickets are
// pulled into that range.
int LayerShellTower::tickets() {
    return std::clamp(getIntSetting(kTicketKey, kMaxTickets), 0, kMaxTickets);
}

// Only the lower bound is applied on writing. A sum above kMaxTickets is stored as it is, but
// reads as the maximum, and the next addition starts from there.
void LayerShellTower::addTickets(int n) {
    setIntSetting(kTicketKey, ClampedInt::addAtLeastZero(tickets(), n));
}

int LayerShellTower::floor() {
    return getIntSetting(kFloorKey, -1);
}

int LayerShellTower::ghostFloor() {
    return getIntSetting(kGhostFloorKey, -1);
}

int LayerShellTower::treatIndex() {
    return getIntSetting(kTreatKey, 0);
}

int LayerShellTower::secondsLeft() {
    return EndTime::secondsLeft(endTime, kEndKey, kWindow);
}

void LayerShellTower::setEndTime(int64_t end) {
    endTime = EndTime::write(kEndKey, end);
}

bool LayerShellTower::canAutoShow() {
    return kScreenBuilt && autoShowDue();
}

bool LayerShellTower::autoShowDue() {
    const int left = secondsLeft();
    // More than 259185 s left: the first 15 s of the run.
    const bool due = left > 259185 || (left >= 1 && tickets() == kMaxTickets);
    return due && EndTime::shownLongAgo(getIntSetting(kShowKey, 0), nowSeconds(), kShowGap);
}

void LayerShellTower::markAutoShown() {
    setIntSetting(kShowKey, nowSeconds());
}

// The ticket 0 has to be written out, since a missing key would read as full. The end time and
// last show time stay.
void LayerShellTower::reset() {
    setIntSetting(kTicketKey, 0);
    setIntSetting(kFloorKey, -1);
    setIntSetting(kGhostFloorKey, -1);
    setIntSetting(kTreatKey, 0);
}

LayerShellTower* LayerShellTower::create() {
    return nullptr;
}
