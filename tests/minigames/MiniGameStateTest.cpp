#include "minigames/MiniGameState.h"
#include "minigames/TicketPath.h"
#include "tests/minigames/MiniGameFixture.h"

#include <climits>

namespace {

TEST(TicketPath, HowFarABalanceReaches) {
    struct Case {
        int level, tickets, levels, left, price;
    } cases[] = {
        {1, 30, 1, 0, 32},   // exactly the first level
        {1, 29, 0, 29, 30},  // not even that
        {7, 100, 2, 24, 30}, // 7 and 8 paid, then on from level 1
        {1, 282, 8, 0, 30},  // one whole round
        {1, 0, 0, 0, 30},
        {3, -50, 0, 0, 34}, // a negative balance pays nothing
        {0, 30, 1, 0, 32},
        {12, 38, 1, 0, 30}, // levels outside 1..8 read as the nearest
        {1, 282 * 3 + 31, 25, 1, 32},
    };
    for (const Case& c : cases) {
        const TicketPath::Reach r = TicketPath::reach(c.level, c.tickets);
        EXPECT_EQ(r.levels, c.levels) << c.level << "/" << c.tickets;
        EXPECT_EQ(r.left, c.left) << c.level << "/" << c.tickets;
        EXPECT_EQ(r.price, c.price) << c.level << "/" << c.tickets;
    }
    // The largest balance is counted in whole rounds, not level by level: what the paid
    // levels cost plus what is left is the balance.
    const TicketPath::Reach big = TicketPath::reach(1, INT_MAX);
    int64_t paid = int64_t{big.levels / 8} * 282;
    for (int i = 0; i < big.levels % 8; ++i) {
        paid += TicketPath::kPrices[i];
    }
    EXPECT_EQ(paid + big.left, INT_MAX);
    EXPECT_LT(big.left, big.price);
}

TEST(TicketPath, PricesByLevel) {
    const int expected[] = {30, 30, 32, 34, 36, 36, 38, 38, 38, 38, 38};
    for (int level = 0; level <= 10; ++level) {
        EXPECT_EQ(TicketPath::priceOf(level), expected[level]) << level;
    }
}

} // namespace
