/*
 * Counts running removals by ticket, so that the cleared moment waits for the last one to end.
 */
#include "cardgame/TableRemovals.h"

#include <algorithm>

void TableRemovals::startDesk() {
    ++desk_;
    open_.clear();
    cleared_ = false;
}

TableRemovals::Ticket TableRemovals::begin() {
    const Ticket ticket{desk_, ++nextId_};
    open_.push_back(ticket.id);
    return ticket;
}

bool TableRemovals::finish(Ticket ticket) {
    if (ticket.desk != desk_) {
        return false;
    }
    const auto it = std::find(open_.begin(), open_.end(), ticket.id);
    if (it == open_.end()) {
        return false;
    }
    open_.erase(it);
    return true;
}

bool TableRemovals::takeClearedMoment(bool tableEmpty) {
    // A refusal leaves cleared_ unset, so the question has to be asked again after the last
    // finish.
    if (cleared_ || !tableEmpty || !open_.empty()) {
        return false;
    }
    cleared_ = true;
    return true;
}
