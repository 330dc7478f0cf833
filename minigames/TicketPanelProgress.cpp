/*
 * Turns the reach of a ticket balance into the whole numbers and percentage a bar shows. pay takes
 * that picture twice through the callbacks, so addTickets must have stored its change by the time
 * it returns.
 */
#include "minigames/TicketPanelProgress.h"

TicketPanelProgress TicketPanelProgress::of(float x, float y, float z) {
    TicketPanelProgress p;
    if (z == 0.0f) {
        z = 1.0f;
    }
    p.levels = static_cast<int>(x);
    p.left = static_cast<int>(y);
    p.price = static_cast<int>(z);
    // Uses the floats, not the truncated fields: 15 left toward 30 gives 50.
    p.percent = y / z * 100.0f;
    return p;
}

std::pair<TicketPanelProgress, TicketPanelProgress>
TicketPanelProgress::pay(void (*levelsPlayable)(float&, float&, float&), void (*addTickets)(int),
                         int count) {
    float x = 0, y = 0, z = 0;
    levelsPlayable(x, y, z);
    const TicketPanelProgress before = of(x, y, z);
    addTickets(count);
    levelsPlayable(x, y, z);
    return {before, of(x, y, z)};
}
