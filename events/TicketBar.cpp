/*
 * Works out what a ticket bar shows from raw ticket and dice counts, changing neither.
 */
#include "events/TicketBar.h"

#include "services/ClampedInt.h"

#include <algorithm>
#include <cstdint>

// At least one ticket per bar, because read divides by it.
TicketBar::TicketBar(int ticketsPerBar, int dicePerBar)
    : ticketsPerBar_(std::max(1, ticketsPerBar)), dicePerBar_(std::max(0, dicePerBar)) {}

TicketBarReading TicketBar::read(int tickets, int dice) const {
    const int shown = std::max(0, tickets);
    TicketBarReading reading;
    reading.onBar = shown % ticketsPerBar_;
    reading.percent =
        static_cast<float>(reading.onBar) / static_cast<float>(ticketsPerBar_) * 100.0f;
    // With 12 tickets and 3 dice per bar, 29 tickets and 4 dice read as 5 on the bar and 4 + 2 * 3
    // = 10 dice.
    const int64_t fullBars = shown / ticketsPerBar_;
    reading.diceToCome = ClampedInt::add(dice, fullBars * dicePerBar_);
    return reading;
}

bool TicketBar::passesFullBar(const TicketBarReading& before, const TicketBarReading& after) {
    return before.percent > after.percent;
}
