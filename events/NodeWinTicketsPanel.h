#pragma once

#include "engine/nodes/Node.h"
#include "events/TicketBar.h"

// The common part of the board events' panels on the level-complete popup: what the ticket
// bar showed before the won level paid its tickets and what it shows after. The panel's
// bar, marker and badge animations come with each event's screens; the payment is made
// when the panel is created, so leaving the popup early loses nothing.
class NodeWinTicketsPanel : public engine::Node {
public:
    const TicketBarReading& before() const { return before_; }
    const TicketBarReading& after() const { return after_; }
    int ticketsPaid() const { return paid_; }
    // The bar fills to the end, starts again from 0 and fills to its new place.
    bool passesFullBar() const { return TicketBar::passesFullBar(before_, after_); }

    // The stars of a won level as tickets: 0 to 3.
    static int starsAsTickets(int stars);

protected:
    // Pays the won level's `stars` (as starsAsTickets) into an event's tickets with
    // `addTickets` and records the bar of `tickets` and `dice` before and after.
    void payStars(const TicketBar& bar, int (*tickets)(), int (*dice)(), void (*addTickets)(int),
                  int stars);
    void recordBefore(const TicketBarReading& reading) { before_ = reading; }
    void recordAfter(const TicketBarReading& reading, int paid) {
        after_ = reading;
        paid_ = paid;
    }

private:
    TicketBarReading before_;
    TicketBarReading after_;
    int paid_ = 0;
};
