#pragma once

#include <vector>

// The removals still running on the table of one desk, and the one "desk cleared" moment
// of each desk.
//
// A card that a rule takes (a volcano's target, a magnet's pull, a caught mole, a knocked-off
// card, ...) leaves the list of table cards at once, so nothing can tap or pick it again,
// but its animation only ends later. The desk is cleared when the table is empty and the
// last of those removals has ended, whichever rule made it, and only once per desk.
class TableRemovals {
public:
    struct Ticket {
        unsigned desk = 0;
        unsigned id = 0;
    };

    // A new desk is dealt: removals of the desk before no longer count.
    void startDesk();
    // A removal starts on the current desk.
    Ticket begin();
    // The removal has ended. False, and nothing changes, for a ticket of an earlier desk or
    // one already ended.
    bool finish(Ticket ticket);
    int pending() const { return static_cast<int>(open_.size()); }
    // True exactly once per desk: the first time it is asked with an empty table while no
    // removal is running.
    bool takeClearedMoment(bool tableEmpty);
    bool isCleared() const { return cleared_; }
    unsigned desk() const { return desk_; }

private:
    unsigned desk_ = 0;
    unsigned nextId_ = 0;
    bool cleared_ = false;
    std::vector<unsigned> open_;
};
