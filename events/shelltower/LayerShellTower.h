#pragma once

#include "engine/nodes/Layer.h"

#include <cstdint>

// The shell tower: a three-day event whose tower is climbed with tickets; every won level
// pays one ticket while the tower holds fewer than ten. The state lives in the settings
// store (written at once); only the end time is cached. The tower screen comes later.
class LayerShellTower : public engine::Layer {
public:
    static constexpr int kWindow = 259200;
    static constexpr int kMaxTickets = 10;
    static constexpr int kShowGap = 900;

    // The cached end time, -1 until read. The scheduler sets it with the end key.
    static int endTime;

    // "shell_ticket", 10 on a fresh install, read within 0 to 10.
    static int tickets();
    // Adds to the tickets as read (so at most 10 before the addition), never below 0.
    static void addTickets(int n);
    // The floor reached and the ghost's floor, -1 before the first climb; the next treat.
    static int floor();
    static int ghostFloor();
    static int treatIndex();

    static int secondsLeft();
    // Stores the end of a run (a double under the end key) and the cache together: the
    // scheduler starts a run with it.
    static void setEndTime(int64_t end);
    // The lobby's auto-show: false while the tower screen does not exist.
    static bool canAutoShow();
    // The rule itself: in the first 15 s of the run, or with exactly ten tickets, at most
    // once every 900 s.
    static bool autoShowDue();
    static void markAutoShown();
    // A new round: tickets 0, floor and ghost floor -1, treat 0.
    static void reset();

    // The tower screen is not built yet: gives nothing.
    static LayerShellTower* create();
};
