/*
 * Pays a won level's stars through the event's own functions, with one bar reading taken on each
 * side of the payment.
 */
#include "events/NodeWinTicketsPanel.h"

#include <algorithm>

int NodeWinTicketsPanel::starsAsTickets(int stars) {
    return std::clamp(stars, 0, 3);
}

void NodeWinTicketsPanel::payStars(const TicketBar& bar, int (*tickets)(), int (*dice)(),
                                   void (*addTickets)(int), int stars) {
    // This reading must precede addTickets, or the bar would have no old position to start from.
    recordBefore(bar.read(tickets(), dice()));
    const int paid = starsAsTickets(stars);
    addTickets(paid);
    recordAfter(bar.read(tickets(), dice()), paid);
}
