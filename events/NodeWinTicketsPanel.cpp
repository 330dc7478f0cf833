#include "events/NodeWinTicketsPanel.h"

#include <algorithm>

int NodeWinTicketsPanel::starsAsTickets(int stars) {
    return std::clamp(stars, 0, 3);
}
