/*
 * Covers the wish wheel's stored state, its rewards and draws, and the path of tickets from a
 * level into the wheel. During a level the counter node collects tokens in a static count;
 * creating the win panel moves that count into the stored tickets and works out the progress bar.
 * The counter collects while a run is on, so those tests set an end time first.
 */
#include "offers/wishwheel/LayerWishWheel.h"
#include "offers/wishwheel/LayerWishWheelComplete.h"
#include "offers/wishwheel/LayerWishWheelWinTickets.h"
#include "offers/wishwheel/NodeWishWheelTicketCounter.h"

#include "OfferFixture.h"

#include "engine/nodes/Node.h"

#include <algorithm>
#include <climits>
#include <set>

namespace {

class LayerWishWheelTest : public OfferFixture {
protected:
    // Goes through setEndTime rather than the store, because the end time is kept in memory once
    // read and a direct write would go unnoticed.
    void startRun() { LayerWishWheel::setEndTime(nowSeconds() + 86400LL); }
};

TEST_F(LayerWishWheelTest, FreshRoundAndRewardsByMultiplier) {
    EXPECT_EQ(LayerWishWheel::tickets(), 10);
    EXPECT_EQ(LayerWishWheel::multiplier(), 30);
    // The rows fit 18000 coins and 2 items raised by the percentage, with coins cut to whole
    // thousands and items to whole numbers: 160 percent gives 46800 and 5.2, paid as 46000 and 5.
    const struct {
        int percent;
        int coins, item;
    } cases[] = {{30, 23000, 2}, {200, 54000, 6}, {50, 27000, 3}, {160, 46000, 5}};
    for (const auto& c : cases) {
        LayerWishWheel::setMultiplier(c.percent);
        EXPECT_EQ(LayerWishWheel::rewardAmount(0), c.coins) << c.percent;
        for (int i = 1; i < 5; ++i) {
            EXPECT_EQ(LayerWishWheel::rewardAmount(i), c.item) << c.percent;
        }
    }
    // Rewards have indices 0 to 4; index 5 pays nothing.
    EXPECT_EQ(LayerWishWheel::rewardAmount(5), 0);
    // A wild stored multiplier neither wraps nor leaves the int range.
    EXPECT_EQ(LayerWishWheel::rewardAmount(0, INT_MAX), 2147483000);

    // The sum of 10 and INT_MAX stops at INT_MAX instead of wrapping to a negative.
    LayerWishWheel::addTickets(INT_MAX);
    EXPECT_EQ(LayerWishWheel::tickets(), INT_MAX);
    LayerWishWheel::reset();
    EXPECT_EQ(LayerWishWheel::tickets(), 10);
    EXPECT_EQ(LayerWishWheel::multiplier(), 30);
    EXPECT_EQ(LayerWishWheel::spinTimes(), 0);
}

TEST_F(LayerWishWheelTest, StoredValuesOutOfRangeAndTheWheelAngle) {
    // A stored 10 is raised to the minimum of 30. A 75 is accepted as a multiplier but has no
    // position of its own, so the angle falls back to 0, the same as for 100.
    const struct {
        int stored, multiplier, angle;
    } cases[] = {{10, 30, 135},  {30, 30, 135}, {100, 100, 0},
                 {200, 200, 90}, {70, 70, 315}, {75, 75, 0}};
    for (const auto& c : cases) {
        store()->setIntegerForKey("wwreward", c.stored);
        EXPECT_EQ(LayerWishWheel::multiplier(), c.multiplier) << c.stored;
        EXPECT_EQ(LayerWishWheel::multiplierAngle(), c.angle) << c.stored;
    }
    store()->setIntegerForKey("wwt", -4);
    EXPECT_EQ(LayerWishWheel::tickets(), 0);
    // The addition starts from the value as read, not as stored: 0 - 10 gives -10, where the raw
    // -4 would give -14.
    LayerWishWheel::addTickets(-10); // no floor on the sum
    EXPECT_EQ(store()->getIntegerForKey("wwt"), -10);
}

TEST_F(LayerWishWheelTest, HighSegmentsOpenOnlyAfterEnoughSpins) {
    std::set<int> early, beforeEleventh, late;
    for (int i = 0; i < 400; ++i) {
        // With 0 to 2 as the argument the odd segments alone can come up; 9 opens 0, 4 and 6 as
        // well, and 10 adds segment 2. The set comparisons also need each open segment to turn up
        // at least once in the 400 rounds.
        early.insert(LayerWishWheel::drawSegment(i % 3));
        beforeEleventh.insert(LayerWishWheel::drawSegment(9));
        late.insert(LayerWishWheel::drawSegment(10));
    }
    EXPECT_EQ(early, (std::set<int>{1, 3, 5, 7}));
    EXPECT_EQ(beforeEleventh, (std::set<int>{0, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(late.size(), 8u);
}

TEST_F(LayerWishWheelTest, EndTimeWrittenByTheStartIsSeenAtOnce) {
    EXPECT_EQ(LayerWishWheel::secondsLeft(), -1); // read and kept: no run
    startRun();
    EXPECT_EQ(LayerWishWheel::secondsLeft(), 86400);
    // Dropping the kept value forces a read from the store, which proves that the start saved the
    // end time as well: 86400 - 400 leaves 86000.
    restart();
    wait(400);
    EXPECT_EQ(LayerWishWheel::secondsLeft(), 86000);
}

TEST_F(LayerWishWheelTest, CounterCountsTheLevelsTokensWhileTheWheelRuns) {
    auto* host = engine::Node::create();
    auto* placeholder = engine::Node::create();
    host->addChild(placeholder);

    // A leftover from an earlier level. Binding without a run hides the placeholder and clears the
    // count, so those tokens cannot be paid later.
    NodeWishWheelTicketCounter::count = 7;
    auto* idle = NodeWishWheelTicketCounter::create();
    idle->bindNode(placeholder, host);
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_EQ(NodeWishWheelTicketCounter::count, 0);

    startRun();
    auto* counter = NodeWishWheelTicketCounter::create();
    counter->bindNode(placeholder, host);
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_EQ(counter->getParent(), host);
    EXPECT_EQ(counter->text(), "x0");
    // The count and the label change within the call, without waiting for a flight to finish: 2 +
    // 3 reads x5.
    counter->flyTickets({100, 200}, 2);
    counter->flyTickets({100, 200}, 3);
    counter->flyTickets({100, 200}, -1);
    EXPECT_EQ(NodeWishWheelTicketCounter::count, 5);
    EXPECT_EQ(counter->text(), "x5");
    // The bare placeholder has no label (logged at each bind); the negative count is refused.
    EXPECT_EQ(
        std::count_if(logs_.begin(), logs_.end(),
                      [](const std::string& l) { return l.find("ignored") != std::string::npos; }),
        1);
}

TEST_F(LayerWishWheelTest, WinPanelPaysTheLevelsTokensOnce) {
    startRun();
    // Ten tickets make one spin, and the bar shows the remainder in tens of percent. For 18 + 5 =
    // 23 it goes from 80 to 30 with 2 spins and wraps. For 3 + 12 = 15 it goes from 30 to 50, so
    // it does not wrap although a spin was gained.
    const struct {
        int before, won, after, start, end, spins;
        bool wraps;
    } cases[] = {
        {18, 5, 23, 80, 30, 2, true},
        {3, 0, 3, 30, 30, 0, false},
        {3, 4, 7, 30, 70, 0, false},
        {3, 12, 15, 30, 50, 1, false}, // the wheel's panel wraps only when the end lies lower
    };
    for (const auto& c : cases) {
        store()->setIntegerForKey("wwt", c.before);
        NodeWishWheelTicketCounter::count = c.won;
        auto* panel = LayerWishWheelWinTickets::create();
        ASSERT_NE(panel, nullptr);
        const TicketProgress& p = panel->progress();
        EXPECT_EQ(LayerWishWheel::tickets(), c.after) << c.before << "+" << c.won;
        EXPECT_EQ(p.startPercent, c.start) << c.before << "+" << c.won;
        EXPECT_EQ(p.endPercent, c.end) << c.before << "+" << c.won;
        EXPECT_EQ(p.spinsAfter, c.spins) << c.before << "+" << c.won;
        EXPECT_EQ(p.wraps, c.wraps) << c.before << "+" << c.won;
        // Creating the panel is what pays, so the count has to be zero afterwards or the next
        // panel would pay it again.
        EXPECT_EQ(NodeWishWheelTicketCounter::count, 0);
    }
    LayerWishWheelWinTickets::create(); // a second panel of the same level pays nothing
    EXPECT_EQ(LayerWishWheel::tickets(), 15);
    EXPECT_EQ(LayerWishWheel::create(), nullptr);
    EXPECT_EQ(LayerWishWheelComplete::create(), nullptr);
}

} // namespace
