/*
 * Turns the stored ticket count into one bar reading in init and records that same reading for
 * before and after the win.
 */
#include "events/shelltower/LayerShellWinTickets.h"

#include "engine/base/Create.h"
#include "events/shelltower/LayerShellTower.h"

LayerShellWinTickets* LayerShellWinTickets::create() {
    return engine::create<LayerShellWinTickets>();
}

bool LayerShellWinTickets::init() {
    if (!NodeWinTicketsPanel::init()) {
        return false;
    }
    // A full tower shows a full bar rather than an empty one.
    const int tickets = LayerShellTower::tickets();
    TicketBarReading reading;
    reading.onBar = tickets;
    // The casts come before the division, so 7 tickets give 70; in whole numbers 7 / 10 would be
    // 0.
    reading.percent =
        static_cast<float>(tickets) / static_cast<float>(LayerShellTower::kMaxTickets) * 100.0f;
    recordBefore(reading);
    recordAfter(reading, 0);
    return true;
}
