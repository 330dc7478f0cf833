#pragma once

// The ticket bar of a board event's icon and level-win panel. Tickets turn into dice only
// when the event's screen opens (every full bar of tickets gives its dice, the rest stays),
// so until then the bar shows the tickets of the bar being filled and the badge counts the
// dice the player will have.
struct TicketBarReading {
    int onBar = 0;        // tickets on the bar being filled
    float percent = 0.0f; // its fill, 0 to under 100
    int diceToCome = 0;   // dice now plus the dice of every full bar
};

class TicketBar {
public:
    TicketBar(int ticketsPerBar, int dicePerBar);

    // A negative ticket count (only a damaged store holds one) shows as an empty bar.
    TicketBarReading read(int tickets, int dice) const;
    // True when the tickets paid between the two readings passed a full bar: the bar then
    // fills to the end and starts again from 0.
    static bool passesFullBar(const TicketBarReading& before, const TicketBarReading& after);

    int ticketsPerBar() const { return ticketsPerBar_; }

private:
    int ticketsPerBar_;
    int dicePerBar_;
};
