#pragma once

#include <string>
#include <utility>

// Where the ticket bar of a level-complete panel stands: the levels the balance pays, the
// balance toward the next price as "left/price", and that as a percentage.
struct TicketPanelProgress {
    int levels = 0;
    int left = 0;
    int price = 1;
    float percent = 0.0f;

    // From the reach of a balance (x levels, y left, z the next price; a price of 0 reads
    // as 1).
    static TicketPanelProgress of(float x, float y, float z);
    // A level-complete panel's payment: the reach before, `count` tickets paid with
    // `addTickets`, the reach after.
    static std::pair<TicketPanelProgress, TicketPanelProgress>
    pay(void (*levelsPlayable)(float&, float&, float&), void (*addTickets)(int), int count);
    std::string balanceText() const { return std::to_string(left) + "/" + std::to_string(price); }
};
