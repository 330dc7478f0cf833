/*
 * Exercises the static side of the treasure wheel: starting a run, counting purchases, marking
 * elite segments, drawing a segment and deciding on the automatic popup. State passes through the
 * settings store, so a test can seed a key and then ask the wheel about it. The seeded generator
 * makes the draws repeatable.
 */
#include "offers/treasurewheel/LayerTreasureWheel.h"

#include "OfferFixture.h"

#include <set>

namespace {

class LayerTreasureWheelTest : public OfferFixture {
protected:
    std::set<int> rightSegments(int purchase, int draws) {
        // Writing the counter directly puts the draw at a chosen purchase without going through
        // setBought.
        store()->setIntegerForKey("treasure_wheel_bought_times", purchase);
        std::set<int> seen;
        for (int i = 0; i < draws; ++i) {
            seen.insert(LayerTreasureWheel::drawRightSegment());
        }
        return seen;
    }
};

TEST_F(LayerTreasureWheelTest, ResetStartsARunAndPurchasesCount) {
    EXPECT_EQ(LayerTreasureWheel::secondsLeft(), -1);
    store()->setIntegerForKey("treasure_wheel_bought_times", 6);
    store()->setStringForKey("treasure_wheel_elite", "0*1*1");
    store()->setIntegerForKey("treasure_wheel_canshow", 1);
    LayerTreasureWheel::reset();
    EXPECT_EQ(LayerTreasureWheel::secondsLeft(), 86400); // the kept end follows the write
    EXPECT_EQ(LayerTreasureWheel::boughtTimes(), 0);
    // Segment 0 counts as elite with no flag stored, so clearing the flags of 1 and 2 still leaves
    // a count of 1.
    EXPECT_EQ(LayerTreasureWheel::eliteCount(), 1);
    EXPECT_EQ(store()->getIntegerForKey("treasure_wheel_canshow"), 1);

    LayerTreasureWheel::setBought(true);
    EXPECT_TRUE(LayerTreasureWheel::isBought());
    LayerTreasureWheel::setBought(false);
    // Clearing the flag does not lower the counter: true, false, true gives 2.
    LayerTreasureWheel::setBought(true);
    EXPECT_EQ(LayerTreasureWheel::boughtTimes(), 2);
}

TEST_F(LayerTreasureWheelTest, EliteSegmentsAndWhatASpinPays) {
    EXPECT_TRUE(LayerTreasureWheel::isElite(0));
    LayerTreasureWheel::setElite(3);
    LayerTreasureWheel::setElite(6);
    LayerTreasureWheel::setElite(9); // no such segment: logged
    EXPECT_EQ(store()->getStringForKey("treasure_wheel_elite"), "0*0*0*1*0*0*1*0");
    EXPECT_EQ(LayerTreasureWheel::eliteCount(), 3);
    EXPECT_EQ(logs_.size(), 1u);

    // The left index picks the coins, the right one the boosters. Indices outside 0 to 7 still
    // pay: 8 and -1 give 22000 coins and 12 boosters.
    const struct {
        int left, right, coins, boosters;
    } cases[] = {{0, 0, 22000, 100},
                 {4, 3, 11500, 100},
                 {7, 2, 14500, 16},
                 {8, 8, 22000, 12},
                 {-1, -1, 22000, 12}};
    for (const auto& c : cases) {
        LayerTreasureWheel::rewardIndexLeft = c.left;
        LayerTreasureWheel::rewardIndexRight = c.right;
        EXPECT_EQ(LayerTreasureWheel::rewardCoins(), c.coins) << c.left;
        EXPECT_EQ(LayerTreasureWheel::rewardBoosters(), c.boosters) << c.right;
    }
}

TEST_F(LayerTreasureWheelTest, FourthPurchasePaysAnEliteSegment) {
    LayerTreasureWheel::setElite(5);
    // With 0 and 5 elite, purchases 1 to 3 draw from the other six segments, the fourth from the
    // elite pair and the fifth from all eight.
    for (int purchase = 1; purchase <= 3; ++purchase) {
        EXPECT_EQ(rightSegments(purchase, 300), (std::set<int>{1, 2, 3, 4, 6, 7}));
    }
    EXPECT_EQ(rightSegments(4, 300), (std::set<int>{0, 5}));
    EXPECT_EQ(rightSegments(5, 300).size(), 8u);

    // A damaged store with every segment elite must not stall the draw.
    store()->setStringForKey("treasure_wheel_elite", "1*1*1*1*1*1*1*1");
    EXPECT_GT(rightSegments(1, 20).size(), 1u);
}

TEST_F(LayerTreasureWheelTest, AutoShownOncePerInstall) {
    EXPECT_FALSE(LayerTreasureWheel::wantsAutoShow());
    LayerTreasureWheel::reset();
    EXPECT_TRUE(LayerTreasureWheel::wantsAutoShow());
    EXPECT_FALSE(LayerTreasureWheel::canAutoShow());
    LayerTreasureWheel::markAutoShown();
    // Waits out the one-day run and five more days, so the shown mark has to outlast a second
    // reset too.
    wait(86400 + 432000);
    LayerTreasureWheel::reset();
    EXPECT_FALSE(LayerTreasureWheel::wantsAutoShow());
    EXPECT_EQ(LayerTreasureWheel::create(), nullptr);
}

} // namespace
