#pragma once

#include <cstdint>

// The stored state of a ticket-path event (the runner event and the pairs event): the
// event level on the eight-level path, the ticket balance, the end of the run, the last
// auto-show and the level-won flag, each under the event's own key. Both events keep it by
// the same rules; only their keys and their show gap differ.
class TicketEventState {
public:
    static constexpr int kRunLength = 172800;
    static constexpr int kStartTickets = 30;
    // A run counts as just started while more than this many seconds are left.
    static constexpr int kFreshRun = 172785;

    struct Keys {
        const char* level;
        const char* tickets;
        const char* endTime;
        const char* showTime;
        const char* levelFinish;
        int showGap;
    };

    explicit constexpr TicketEventState(const Keys& keys) : keys_(keys) {}

    // The event level, 1 to 8 (a stored value outside is logged and read as the nearest).
    int level() const;
    // The ticket balance (30 when never stored); a negative stored value reads as 0.
    int tickets() const;
    // Adds n (may be negative; no floor on the write, the sum clamped to the int range).
    void addTickets(int n) const;
    int ticketsForLevel() const;
    bool hasEnoughTickets() const;
    // How far the balance reaches from the event level: x levels paid, y left, z the price
    // of the first level it does not pay.
    void levelsPlayable(float& x, float& y, float& z) const;

    // Seconds left of the run on the event's cached end (read once into `cache`).
    int secondsLeft(int& cache) const;
    // Stores the end of a run as a double and returns it for the cache.
    int writeEndTime(int64_t end) const;

    // The auto-show rule at `secondsLeft`: (the run just started, or running with enough
    // tickets) and not shown in the last `showGap` seconds.
    bool autoShowDue(int secondsLeft) const;
    void markAutoShown() const;

    // The level 1 with the flag cleared: the start of a new round of the path.
    void startPath() const;
    bool isLevelFinished() const;
    void setLevelFinished(bool finished) const;
    // The popup's level-won step: clears the flag, moves on to the next level (the eighth
    // stays until the event restarts) and returns the level won.
    int advanceWonLevel() const;

private:
    Keys keys_;
};
