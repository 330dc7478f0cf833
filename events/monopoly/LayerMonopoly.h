#pragma once

#include "engine/nodes/Layer.h"

#include <cstdint>

#include <array>

// The dice board: a five-day event in which won levels pay tickets, twelve tickets make
// three dice and the dice move a token round a ring of 24 cells. The event's state is
// static and lives in the settings store (read at every use, written at once); only the
// end time is cached. The board screen itself comes later.
class LayerMonopoly : public engine::Layer {
public:
    // The run lasts 432000 s; an end further ahead than that counts as no run.
    static constexpr int kWindow = 432000;
    static constexpr int kTicketsPerBar = 12;
    static constexpr int kDicePerBar = 3;
    static constexpr int kShowGap = 720;

    // The cached end time, -1 until read. The scheduler sets it together with the end key
    // when it starts a run.
    static int endTime;
    // Set while the board pays its own prize (read by the board's reward popups).
    static bool isMonopoly;
    // Price in board cash of building 0 to 11.
    static const std::array<int, 12> buildCost;

    static int tickets();
    // No floor: the board takes tickets by the bar.
    static void addTickets(int n);
    static int dice();
    static void addDice(int n);
    static int boardCash();
    static void addBoardCash(int n);
    static int bonusCoins();
    static void addBonusCoins(int n);
    static int buildingsBuilt();
    static int tokenCell();

    static int secondsLeft();
    // Stores the end of a run (a double under the end key) and the cache together: the
    // scheduler starts a run with it.
    static void setEndTime(int64_t end);
    // The lobby's auto-show: false while the board screen does not exist.
    static bool canAutoShow();
    // The rule itself: in the first 48 hours of the run, or with exactly one bar of
    // tickets, at most once every 720 s.
    static bool autoShowDue();
    static void markAutoShown();
    // A new round: token, buildings, bonus coins and board cash 0, three dice. Tickets stay.
    static void reset();

    // The board screen is not built yet: gives nothing.
    static LayerMonopoly* create();
};
