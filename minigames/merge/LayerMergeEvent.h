#pragma once

#include "engine/nodes/Layer.h"

#include <cstdint>

// The merge event: a 60-day event on a clock of its own, open from card level 23, followed
// by a 15-day pause; the first look at the clock after the pause (or ever) starts the next
// event. The class is also the merge screen, which comes with the merge board.
class LayerMergeEvent : public engine::Layer {
public:
    static constexpr const char* kEndTimeKey = "merge_endtime";
    static constexpr const char* kShowTimeKey = "merge_showtime";
    static constexpr int kMinimumLevel = 23;
    static constexpr int kEventLength = 5184000; // 60 days
    static constexpr int kPause = 1296000;       // 15 days
    static constexpr int kShowGap = 540;
    static constexpr int kTicketsPerChest = 15;

    // Cache of "merge_endtime", -1 until first read; starting an event keeps it.
    static int endTime;

    // -1 below level 23 and during the pause; the seconds left while an event runs;
    // otherwise it starts an event and answers 60 days.
    static int secondsLeft();
    // Clears the board, the build stages and the chests for a new event; the tickets are
    // kept.
    static void reset();

    // True while there is a screen to open and the rule below says so.
    static bool canAutoShow();
    // The rule: running, plain chests + tickets / 15 above 4, and the screen not opened in
    // the last 540 s.
    static bool autoShowDue();
    // The screen stores its opening time itself.
    static void markShown();

    // The merge screen. It comes with the merge board: nullptr until then.
    static LayerMergeEvent* create();
    static bool hasScreen();

private:
    static int startEvent(int now);
};
