/*
 * Turns ticket totals into wheel-panel figures: `of` splits each total into whole tens and a
 * percentage.
 */
#include "offers/TicketProgress.h"

namespace {

int percentOfTen(int tickets) {
    const int rest = tickets % 10;
    return (rest < 0 ? 0 : rest) * 10;
}

int tens(int tickets) {
    return tickets > 0 ? tickets / 10 : 0;
}

} // namespace

TicketProgress TicketProgress::of(int before, int added, int after, bool tenByCount) {
    TicketProgress p;
    p.before = before;
    p.after = after;
    p.startPercent = percentOfTen(before);
    p.endPercent = percentOfTen(after);
    p.spinsBefore = tens(before);
    p.spinsAfter = tens(after);
    // Going from 8 to 13 gives 80 then 30 and wraps; 3 to 13 gives 30 twice, so only `tenByCount`
    // catches it.
    p.wraps = p.endPercent < p.startPercent || (tenByCount && added >= 10);
    return p;
}
