/*
 * Tests the car race kept in LayerCarRace::configs, where slots 0 to 4 hold the cars' steps, the
 * player being car 0, and slots 5 to 8 the speeds of computer cars 1 to 4. Most tests call race()
 * to write a whole record, move the clock or the cars, and compare the steps. Speeds of 0 and 100
 * take chance out of the results; the reset test draws real speeds from several seeds.
 */
#include "tests/events/BoardEventFixture.h"

#include <algorithm>

namespace {

// A running race whose record the test writes: steps of cars 0 to 4, the computer cars'
// speeds (100 always moves, 0 never), shown steps 0, the minute clock from now.
class LayerCarRaceTest : public BoardEventFixture {
protected:
    // Zeroes the whole record before filling it, so a second call within a test also clears the
    // shown steps and the reward flag. Saving at the end matters to tests that drop the cache and
    // read the record back.
    void race(std::vector<int> steps, std::vector<int> speeds = {0, 0, 0, 0}) {
        startRun("car_race_endtime", 86400);
        LayerCarRace::configs.assign(LayerCarRace::kSlots, 0);
        std::copy(steps.begin(), steps.end(), LayerCarRace::configs.begin());
        std::copy(speeds.begin(), speeds.end(), LayerCarRace::configs.begin() + 5);
        LayerCarRace::configs[LayerCarRace::SlotClockStart] = nowSeconds();
        LayerCarRace::saveConfig();
    }
    static std::vector<int> steps() {
        return {LayerCarRace::configs.begin(), LayerCarRace::configs.begin() + 5};
    }
};

// Each reset deals out one speed near each of 20, 40, 70 and 100, in random order. A speed lies
// from 5 below to 4 above its band, cut off at 100: 65 to 74 for band 70, but 95 to 100 for the
// top one.
TEST_F(LayerCarRaceTest, ResetDrawsShuffledSpeedsInTheirBands) {
    std::vector<std::vector<int>> orders;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        engine::RandomDevice::useSeed(seed);
        LayerCarRace::reset();
        std::vector<int> bands;
        for (int k = 1; k <= 4; ++k) {
            const int speed = LayerCarRace::carSpeed(k);
            const int band = speed >= 95 ? 100 : speed >= 65 ? 70 : speed >= 35 ? 40 : 20;
            EXPECT_GE(speed, band - 5);
            EXPECT_LE(speed, std::min(100, band + 4));
            bands.push_back(band);
        }
        // A sorted copy shows that no band is missing or dealt twice, while bands itself keeps the
        // order of the cars for the check after the loop.
        std::vector<int> sorted = bands;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{20, 40, 70, 100}));
        orders.push_back(bands);
        EXPECT_EQ(LayerCarRace::configs[LayerCarRace::SlotClockStart], nowSeconds());
    }
    // std::unique drops only neighbouring duplicates, hence the sort. Twelve seeds must give at
    // least four different orders, or the speeds are not really shuffled.
    std::sort(orders.begin(), orders.end());
    EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 3);
    dropCaches(); // saved
    EXPECT_EQ(LayerCarRace::configs.size(), 0u);
    EXPECT_GT(LayerCarRace::carSpeed(1), 0);
}

TEST_F(LayerCarRaceTest, ComputerCarsTryOncePerWholeMinute) {
    race({0, 0, 0, 0, 0}, {100, 100, 0, 100});
    // A start of 0 makes the first call set the clock and move nothing, so the time before it is
    // not paid out as steps.
    LayerCarRace::configs[LayerCarRace::SlotClockStart] = 0; // never started the clock
    LayerCarRace::runComputerCars();
    EXPECT_EQ(steps(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(LayerCarRace::configs[LayerCarRace::SlotClockStart], nowSeconds());

    // A call before the minute is up must leave the clock start alone: 59 seconds and then 1 more
    // make the whole minute that moves the cars.
    advance(59);
    LayerCarRace::runComputerCars();
    EXPECT_EQ(steps(), (std::vector<int>{0, 0, 0, 0, 0}));
    advance(1);
    LayerCarRace::runComputerCars();
    EXPECT_EQ(steps(), (std::vector<int>{0, 1, 1, 0, 1}));
    // 179 seconds are two minutes and 59 seconds. Each fast car goes from 1 to 3, and the clock
    // restarts at now, so the 59 seconds do not count towards the next step.
    advance(179); // two whole minutes; the rest is dropped
    LayerCarRace::runComputerCars();
    EXPECT_EQ(steps(), (std::vector<int>{0, 3, 3, 0, 3}));
    EXPECT_EQ(LayerCarRace::configs[LayerCarRace::SlotClockStart], nowSeconds());
    dropCaches();
    EXPECT_EQ(LayerCarRace::carStep(2), 3); // saved
}

// All four cars move every minute and stand at 14 after fourteen. In the next minute cars 1, 2 and
// 3 reach the finish, which closes the race before car 4 can move. Steps above 15 record the
// finishing order: a car has one more for each car that finished behind it, hence 17, 16 and 15.
TEST_F(LayerCarRaceTest, LongAbsenceEndsWhenTheRaceCloses) {
    race({0, 0, 0, 0, 0}, {100, 100, 100, 100});
    LayerCarRace::configs[LayerCarRace::SlotClockStart] = nowSeconds() - 2000000000;
    LayerCarRace::runComputerCars(); // capped at a day of minutes
    EXPECT_FALSE(LayerCarRace::isRaceOpen());
    EXPECT_EQ(steps(), (std::vector<int>{0, 17, 16, 15, 14}));
    EXPECT_EQ(LayerCarRace::ranks(), (std::vector<int>{1, 2, 3, 4, 0}));
}

// ranks() lists car numbers from first place to last, and playerRank() is the position of car 0 in
// that list. Steps 3, 5, 3, 5, 1 put cars 1 and 3 in front, then the player, then car 2, so the
// player's rank is 2.
TEST_F(LayerCarRaceTest, FinishingOrderAndRanks) {
    race({0, 0, 0, 0, 0});
    EXPECT_EQ(LayerCarRace::ranks(), (std::vector<int>{0, 1, 2, 3, 4})); // ties: lower first
    EXPECT_EQ(LayerCarRace::playerRank(), 0);
    race({3, 5, 3, 5, 1});
    EXPECT_EQ(LayerCarRace::ranks(), (std::vector<int>{1, 3, 0, 2, 4}));
    EXPECT_EQ(LayerCarRace::playerRank(), 2);

    race({14, 0, 14, 0, 0}, {0, 100, 0, 0});
    LayerCarRace::advancePlayer();
    advance(60);
    LayerCarRace::runComputerCars(); // car 2 finishes after the player
    // The player crossed first and stands at 16, one above car 2, so the order survives although
    // both needed 15 steps.
    EXPECT_EQ(steps(), (std::vector<int>{16, 0, 15, 0, 0}));
    EXPECT_EQ(LayerCarRace::ranks()[0], 0);
    EXPECT_EQ(LayerCarRace::ranks()[1], 2);
    LayerCarRace::advancePlayer(); // the player has finished: nothing moves
    EXPECT_EQ(LayerCarRace::playerStep(), 16);
}

// Three cars at 15 or more close the race. The calls then leave the steps as they are, but a
// change already made to the cached record still reaches the store.
TEST_F(LayerCarRaceTest, AClosedRaceMovesNothingButSaves) {
    race({15, 16, 17, 3, 2}, {100, 100, 100, 100});
    EXPECT_FALSE(LayerCarRace::isRaceOpen());
    LayerCarRace::configs[3] = 4; // unsaved change
    LayerCarRace::advancePlayer();
    LayerCarRace::tryCarStep(2);
    LayerCarRace::tryCarStep(7); // no such car
    EXPECT_EQ(steps(), (std::vector<int>{15, 16, 17, 4, 2}));
    dropCaches();
    EXPECT_EQ(LayerCarRace::carStep(3), 4);

    race({3, 0, 0, 0, 0}, {0, 0, 100, 0});
    LayerCarRace::tryCarStep(2);
    LayerCarRace::advancePlayer();
    // The player and car 3, the one with speed 100, have moved one step each.
    EXPECT_EQ(steps(), (std::vector<int>{4, 0, 0, 1, 0}));
}

// The panel is due again once any car has gone 4 steps past the step last shown for it. The
// player's 20 counts as 15, so against a shown step of 12 it is only 3 ahead and car 2 has to make
// the panel due.
TEST_F(LayerCarRaceTest, AutoShowsRewardAndWindow) {
    race({3, 0, 0, 0, 0});
    EXPECT_TRUE(LayerCarRace::startShowDue());
    LayerCarRace::markStartShown();
    EXPECT_FALSE(LayerCarRace::startShowDue());
    EXPECT_FALSE(LayerCarRace::autoShowDue());
    LayerCarRace::configs[0] = 4; // four steps past the shown step
    EXPECT_TRUE(LayerCarRace::autoShowDue());
    LayerCarRace::configs[0] = 20;
    LayerCarRace::configs[LayerCarRace::SlotPlayerShownStep] = 12; // capped at 15: 3 past
    EXPECT_FALSE(LayerCarRace::autoShowDue());
    LayerCarRace::configs[2] = 4;
    EXPECT_TRUE(LayerCarRace::autoShowDue());
    EXPECT_FALSE(LayerCarRace::canAutoShow());
    EXPECT_FALSE(LayerCarRace::canAutoShowStart());

    // A reward needs the player at the finish, the finish already shown, no reward given before
    // and one of the first three places. The checks below change one of these at a time.
    race({15, 3, 0, 0, 0});
    EXPECT_FALSE(LayerCarRace::canGiveReward()); // not yet drawn at the finish
    LayerCarRace::configs[LayerCarRace::SlotPlayerShownStep] = 15;
    EXPECT_TRUE(LayerCarRace::canGiveReward());
    LayerCarRace::configs[LayerCarRace::SlotRewardGiven] = 1;
    EXPECT_FALSE(LayerCarRace::canGiveReward());
    // race() has cleared the reward flag, so it is the place that refuses the reward here.
    race({15, 17, 16, 18, 0});
    LayerCarRace::configs[LayerCarRace::SlotPlayerShownStep] = 15;
    EXPECT_FALSE(LayerCarRace::canGiveReward()); // fourth place
    // The two tables are read side by side, so every place needs as many counts as items.
    EXPECT_EQ(LayerCarRace::rewardItems.size(), LayerCarRace::rewardItemsCount.size());
    for (std::size_t place = 0; place < LayerCarRace::rewardItems.size(); ++place) {
        EXPECT_EQ(LayerCarRace::rewardItems[place].size(),
                  LayerCarRace::rewardItemsCount[place].size());
    }

    // The end time is cached from the races above; without this the new key would not be read.
    dropCaches();
    startRun("car_race_endtime", 86401); // a clock set back
    EXPECT_EQ(LayerCarRace::secondsLeft(), -1);
    EXPECT_FALSE(LayerCarRace::startShowDue());
}

} // namespace
