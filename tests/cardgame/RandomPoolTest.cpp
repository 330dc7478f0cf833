/*
 * Checks a bounded pool of random numbers against the engine's shared generator, with the
 * processor clock held still. A helper predicts the number and place that a refill takes from the
 * current clock reading, and the tests compare the pool with it. Generator and clock are global,
 * so the order of seeding and drawing matters.
 */
#include "cardgame/RandomPool.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Random48.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RandomPoolTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::useFixedProcessorClock(42); }
    void TearDown() override { engine::Clock::useSystem(); }

    // The number a refill adds now, and where: the generator seeded from the clock.
    static std::pair<int, long> drawAfterReseed(std::size_t size) {
        // The value is drawn before the place because both come from one sequence. This leaves the
        // generator two draws on, so a following refill matches only if it seeds again from the
        // same reading.
        engine::Random48::seed(static_cast<long>(engine::Clock::processorClock()));
        const int value = static_cast<int>(engine::Random48::next());
        const long at =
            engine::Random48::next() % static_cast<long>(std::max<std::size_t>(size, 1));
        return {value, at};
    }
};

TEST_F(RandomPoolTest, RefillsInTwoOfEveryFourTwentiethsOfIdleTime) {
    struct Case {
        float idle;
        bool adds;
    };
    // In whole twentieths the cases are 0, 1, 2, 3, 4, 5, 6, 100 and 102. A number is added where
    // that count modulo 4 is 0 or 1: 0.26 gives 5, remainder 1, and adds.
    const Case cases[] = {{0, true},      {0.05f, true}, {0.1f, false},
                          {0.15f, false}, {0.2f, true},  {0.26f, true},
                          {0.34f, false}, {5.0f, true},  {5.14f, false}};
    for (const Case& c : cases) {
        RandomPool pool;
        pool.refill(c.idle);
        EXPECT_EQ(pool.size(), c.adds ? 1u : 0u) << "idle " << c.idle;
    }
}

TEST_F(RandomPoolTest, EachRefillReseedsFromTheProcessorClock) {
    RandomPool pool;
    const auto [first, at] = drawAfterReseed(0);
    pool.refill(0);
    ASSERT_EQ(pool.numbers(), std::vector<int>{first});
    EXPECT_EQ(at, 0);

    // The same clock reading draws the same number again; it goes before position p.
    engine::Clock::advance(0.25);
    pool.assign({1, 2, 3});
    const auto [value, place] = drawAfterReseed(3);
    pool.refill(0);
    std::vector<int> expected = {1, 2, 3};
    expected.insert(expected.begin() + place, value);
    EXPECT_EQ(pool.numbers(), expected);
}

TEST_F(RandomPoolTest, HoldsAtMostAHundredAndHandsOutFromTheEnd) {
    RandomPool pool;
    for (int i = 0; i < 150; ++i) {
        engine::Clock::advance(1.0 / 60);
        pool.refill(0);
    }
    EXPECT_EQ(pool.size(), RandomPool::kCapacity);

    pool.assign({7, 8, 9});
    EXPECT_EQ(pool.next(), 9);
    EXPECT_EQ(pool.next(), 8);
    EXPECT_EQ(pool.next(), 7);
    // Empty: a fresh draw from the generator as it stands.
    engine::Random48::seed(5);
    const long fresh = engine::Random48::next();
    engine::Random48::seed(5);
    EXPECT_EQ(pool.next(), fresh);
    EXPECT_EQ(pool.size(), 0u);
}

} // namespace
