#pragma once

#include "engine/nodes/Layer.h"
#include "minigames/TicketEventState.h"

#include <cstdint>

// The runner event: a 48-hour run over eight event levels, each paid with tickets and
// played in the runner scene. Its state lives in the settings store behind these statics;
// the class is also the event popup, which comes with the runner's screens.
class LayerMonkeyRunEvent : public engine::Layer {
public:
    static constexpr const char* kLevelKey = "monkey_level";
    static constexpr const char* kTicketKey = "monkey_run_ticket";
    static constexpr const char* kEndTimeKey = "monkey_run_endtime";
    static constexpr const char* kShowTimeKey = "monkey_run_showtime";
    static constexpr const char* kLevelFinishKey = "monkey_level_finish";
    static constexpr const char* kRestartTimesKey = "monkey_restart_times";
    static constexpr int kRunLength = TicketEventState::kRunLength;
    static constexpr int kStartTickets = TicketEventState::kStartTickets;
    static constexpr int kShowGap = 480;
    // A run counts as just started while more than this many seconds are left.
    static constexpr int kFreshRun = TicketEventState::kFreshRun;

    // Cache of "monkey_run_endtime", -1 until first read. setEndTime and reset keep it.
    static int endTime;
    // Set when the player leaves the runner scene; the lobby then opens the popup first.
    static bool isRestart;

    // The current event level, 1 to 8 (a stored value outside is logged and read as the
    // nearest).
    static int level();
    // The ticket balance; a negative stored value reads as 0.
    static int tickets();
    // Adds n (may be negative; no floor on the write, the sum clamped to the int range).
    static void addTickets(int n);
    static int ticketsForLevel();
    static bool hasEnoughTickets();
    // How far the balance reaches from the current level: x levels paid, y left, z the
    // price of the first level it does not pay.
    static void levelsPlayable(float& x, float& y, float& z);

    // Seconds left of the run, -1 when over or when the end lies more than 48 hours ahead.
    static int secondsLeft();
    // Stores the end of a run (a double) and the cache together.
    static void setEndTime(int64_t end);

    // True while there is a popup to open and the rule below says so.
    static bool canAutoShow();
    // The rule itself: (the run just started, or running with enough tickets) and the
    // popup not shown in the last 480 s.
    static bool autoShowDue();
    static void markAutoShown();

    // A new run: level 1, 30 tickets, end now + 48 hours, no restarts, flag cleared.
    static void reset();

    static bool isLevelFinished();
    static void setLevelFinished(bool finished);
    // The popup's level-won step: clears the flag, moves on to the next level (the eighth
    // stays until the event restarts) and returns the level won.
    static int advanceWonLevel();

    // The event popup. It comes with the runner's screens: nullptr until then.
    static LayerMonkeyRunEvent* create();
    // Whether the popup can be built (false until it exists).
    static bool hasPopup();
};
