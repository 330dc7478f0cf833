#include "minigames/TicketPath.h"

#include <algorithm>

namespace {

constexpr int kRoundPrice = 30 + 32 + 34 + 36 + 36 + 38 + 38 + 38;

} // namespace

int TicketPath::priceOf(int level) {
    if (level > kLevels) {
        return kPrices[kLevels - 1];
    }
    return kPrices[std::max(level, 1) - 1];
}

TicketPath::Reach TicketPath::reach(int level, int tickets) {
    Reach r;
    int balance = std::max(tickets, 0);
    int index = std::clamp(level, 1, kLevels) - 1;
    // Up to the end of the path.
    for (; index < kLevels; ++index) {
        if (balance < kPrices[index]) {
            r.left = balance;
            r.price = kPrices[index];
            return r;
        }
        balance -= kPrices[index];
        ++r.levels;
    }
    // Whole rounds from level 1 at once (a big balance would take millions of steps), then
    // the last, partial round.
    const int rounds = balance / kRoundPrice;
    r.levels += rounds * kLevels;
    balance -= rounds * kRoundPrice;
    for (index = 0;; ++index) {
        if (balance < kPrices[index]) {
            r.left = balance;
            r.price = kPrices[index];
            return r;
        }
        balance -= kPrices[index];
        ++r.levels;
    }
}
