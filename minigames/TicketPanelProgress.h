#pragma once

#include <string>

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
    std::string balanceText() const { return std::to_string(left) + "/" + std::to_string(price); }
};
