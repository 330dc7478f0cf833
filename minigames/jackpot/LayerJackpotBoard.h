#pragma once

#include "engine/nodes/Layer.h"

#include <cstdint>

namespace engine {
class Scene;
}

// The jackpot event: a 48-hour run in which every won card level pays one ticket and five
// tickets make a free drop for the drop board. A run is its end time alone; tickets and
// free drops carry over. The state lives in the settings store behind these statics; the
// class is also the drop board, which comes with its own scene.
class LayerJackpotBoard : public engine::Layer {
public:
    static constexpr const char* kEndTimeKey = "jackpot_endTime";
    static constexpr const char* kTicketKey = "jackpot_ticket";
    static constexpr const char* kFreeDropKey = "dropFreeCount";
    static constexpr const char* kShowTimeKey = "last_jack_showtime";
    static constexpr int kRunLength = 172800;
    static constexpr int kTicketsPerDrop = 5;
    static constexpr int kShowGap = 780;

    // Cache of "jackpot_endTime", -1 until first read. setEndTime keeps it.
    static int endTime;

    // "jackpot_ticket", read as at most 5 (and a negative stored value as 0).
    static int tickets();
    // Stores tickets + n (n may be negative): addTickets(-tickets()) stores 0.
    static void addTickets(int n);
    static int freeDrops();
    // Adds n free drops (no floor). Every grant of jackpot drops comes here.
    static void addFreeDrops(int n);
    // Five tickets make one free drop and the balance starts again at 0. Returns whether it
    // did. The level-complete popup and the lobby icon run it.
    static bool convertFullTickets();

    static int secondsLeft();
    static void setEndTime(int64_t end);

    // True while there is a board to open and the rule below says so.
    static bool canAutoShow();
    // The rule: running, at least 2 free drops, and the board not opened in the last 780 s.
    static bool autoShowDue();
    static void markAutoShown();

    // The board's scene. It comes with the drop board: nullptr until then.
    static engine::Scene* createScene();
    static bool hasBoard();
};
