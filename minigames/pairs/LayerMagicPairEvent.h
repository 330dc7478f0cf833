#pragma once

#include "engine/nodes/Layer.h"
#include "minigames/TicketEventState.h"

#include <cstdint>

// The pairs event: a 48-hour run over eight event levels, each paid with tickets and played
// on the pairs board. Its state lives in the settings store behind these statics; the class
// is also the event popup, which comes with the pairs screens. Tickets carry over from run
// to run.
class LayerMagicPairEvent : public engine::Layer {
public:
    static constexpr const char* kLevelKey = "magicpair_level";
    static constexpr const char* kTicketKey = "magicpair_run_ticket";
    static constexpr const char* kEndTimeKey = "magicpair_run_endtime";
    static constexpr const char* kShowTimeKey = "magicpair_run_showtime";
    static constexpr const char* kLevelFinishKey = "magicpair_level_finish";
    static constexpr int kRunLength = TicketEventState::kRunLength;
    static constexpr int kStartTickets = TicketEventState::kStartTickets;
    static constexpr int kShowGap = 900;
    static constexpr int kFreshRun = TicketEventState::kFreshRun;
    // The progress bar's percentage at each event level and at each of the four chests.
    static constexpr int kLevelPercents[8] = {5, 13, 30, 38, 55, 64, 80, 89};
    static constexpr int kChestPercents[4] = {22, 48, 73, 100};

    // Cache of "magicpair_run_endtime", -1 until first read. setEndTime keeps it.
    static int endTime;

    // The current event level, 1 to 8 (a stored value outside is logged and read as the
    // nearest).
    static int level();
    // The ticket balance; a negative stored value reads as 0.
    static int tickets();
    // Adds n (may be negative; no floor on the write, the sum clamped to the int range).
    static void addTickets(int n);
    static int ticketsForLevel();
    static bool hasEnoughTickets();
    static void levelsPlayable(float& x, float& y, float& z);

    static int secondsLeft();
    // Stores the end of a run (a double) and the cache together.
    static void setEndTime(int64_t end);

    // True while there is a popup to open and the rule below says so.
    static bool canAutoShow();
    // The rule: (the run just started, or running with enough tickets) and not shown
    // automatically in the last 900 s.
    static bool autoShowDue();
    // Only the lobby's auto-show chain calls it, before it opens the popup.
    static void markAutoShown();

    // Level 1 and the flag cleared; tickets, end time and show time are kept.
    static void reset();

    static bool isLevelFinished();
    static void setLevelFinished(bool finished);
    // The popup's level-won step: clears the flag, moves on to the next level (the eighth
    // stays until the event restarts) and returns the level won.
    static int advanceWonLevel();

    // The event popup. It comes with the pairs screens: nullptr until then.
    static LayerMagicPairEvent* create();
    static bool hasPopup();
};
