#include "minigames/TicketPanelProgress.h"

TicketPanelProgress TicketPanelProgress::of(float x, float y, float z) {
    TicketPanelProgress p;
    if (z == 0.0f) {
        z = 1.0f;
    }
    p.levels = static_cast<int>(x);
    p.left = static_cast<int>(y);
    p.price = static_cast<int>(z);
    p.percent = y / z * 100.0f;
    return p;
}
