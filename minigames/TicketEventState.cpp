/*
 * Keeps the progress of a ticket event in the settings, under the names in keys_. Values are read
 * from there on each call, which is why even the writing methods are const: they change the store,
 * not the object. autoShowDue works together with markAutoShown, which stores the time that the
 * next check compares with.
 */
#include "minigames/TicketEventState.h"

#include "minigames/MiniGameState.h"
#include "minigames/TicketPath.h"
#include "services/ClampedInt.h"
#include "services/EndTime.h"
#include "services/GameClock.h"
#include "services/Settings.h"

#include <algorithm>

int TicketEventState::level() const {
    return MiniGameState::readIntInRange(keys_.level, 1, 1, TicketPath::kLevels);
}

int TicketEventState::tickets() const {
    // A negative stored count reads as 0, so addTickets also counts up from 0 in that case.
    return std::max(getIntSetting(keys_.tickets, kStartTickets), 0);
}

void TicketEventState::addTickets(int n) const {
    setIntSetting(keys_.tickets, ClampedInt::add(tickets(), n));
}

int TicketEventState::ticketsForLevel() const {
    return TicketPath::priceOf(level());
}

bool TicketEventState::hasEnoughTickets() const {
    return tickets() >= ticketsForLevel();
}

void TicketEventState::levelsPlayable(float& x, float& y, float& z) const {
    // The result leaves through three floats: x the levels, y what is left, z the price.
    const TicketPath::Reach r = TicketPath::reach(level(), tickets());
    x = static_cast<float>(r.levels);
    y = static_cast<float>(r.left);
    z = static_cast<float>(r.price);
}

int TicketEventState::secondsLeft(int& cache) const {
    return EndTime::secondsLeft(cache, keys_.endTime, kRunLength);
}

int TicketEventState::writeEndTime(int64_t end) const {
    return EndTime::write(keys_.endTime, end);
}

bool TicketEventState::autoShowDue(int secondsLeft) const {
    // Wanted either while more than kFreshRun seconds remain, or with at least one second left and
    // enough tickets for the current level.
    const bool wanted = secondsLeft > kFreshRun || (secondsLeft >= 1 && hasEnoughTickets());
    return wanted &&
           EndTime::shownLongAgo(getIntSetting(keys_.showTime, 0), nowSeconds(), keys_.showGap);
}

void TicketEventState::markAutoShown() const {
    setIntSetting(keys_.showTime, nowSeconds());
}

void TicketEventState::startPath() const {
    setIntSetting(keys_.level, 1);
    setLevelFinished(false);
}

bool TicketEventState::isLevelFinished() const {
    return getIntSetting(keys_.levelFinish, 0) != 0;
}

void TicketEventState::setLevelFinished(bool finished) const {
    setIntSetting(keys_.levelFinish, finished ? 1 : 0);
}

int TicketEventState::advanceWonLevel() const {
    // Read before the write, since the caller gets the level won, not the new one: winning 3
    // stores 4 and returns 3. At kLevels the stored level stays, so the path does not run past its
    // end.
    const int won = level();
    setLevelFinished(false);
    if (won < TicketPath::kLevels) {
        setIntSetting(keys_.level, won + 1);
    }
    return won;
}
