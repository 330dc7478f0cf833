#include "services/RandomNumbers.h"

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random48.h"
#include "engine/platform/RandomDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

class RandomNumbersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setSink([](engine::LogLevel, const std::string&) {});
        ASSERT_TRUE(engine::Clock::useFixed("2026-03-14 09:26:53"));
    }
    void TearDown() override {
        engine::Clock::useSystem();
        engine::RandomDevice::useSystem();
        engine::Log::setSink(nullptr);
    }
};

TEST_F(RandomNumbersTest, DistinctValuesFromTheTimeOfDay) {
    std::array<int, 4> first{};
    ASSERT_EQ(fillDistinctRandom(first.data(), 4, 5), 4);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int, 4>{1, 2, 3, 4}));

    // The seed is the time of day in milliseconds: the same moment draws the same order,
    // and it is the order of the generator seeded so.
    std::array<int, 4> again{};
    fillDistinctRandom(again.data(), 4, 5);
    EXPECT_EQ(again, first);
    const auto now = engine::Clock::timeOfDay();
    engine::Random48::seed(static_cast<long>(now.seconds * 1000 + now.microseconds / 1000));
    long draw = 0;
    do {
        draw = engine::Random48::next() % 5;
    } while (draw == 0);
    EXPECT_EQ(first[0], draw);

    std::array<int, 11> eleven{};
    ASSERT_EQ(fillDistinctRandom(eleven.data(), 11, 12), 11);
    std::sort(eleven.begin(), eleven.end());
    EXPECT_EQ(eleven.front(), 1);
    EXPECT_EQ(eleven.back(), 11);
    EXPECT_EQ(std::adjacent_find(eleven.begin(), eleven.end()), eleven.end());
}

TEST_F(RandomNumbersTest, NeverStoresMoreThanTheBoundAllows) {
    struct Case {
        int n;
        int bound;
        int stored;
    };
    const Case cases[] = {{6, 5, 4}, {5, 5, 4},  {1, 2, 1}, {3, 1, 0},
                          {3, 0, 0}, {3, -4, 0}, {0, 5, 0}, {-2, 5, 0}};
    for (const Case& c : cases) {
        std::vector<int> out(8, -9);
        EXPECT_EQ(fillDistinctRandom(out.data(), c.n, c.bound), c.stored)
            << "n " << c.n << " bound " << c.bound;
        for (int i = 0; i < c.stored; ++i) {
            EXPECT_GE(out[i], 1);
            EXPECT_LT(out[i], c.bound);
        }
        EXPECT_TRUE(std::all_of(out.begin() + c.stored, out.end(), [](int v) { return v == -9; }))
            << "wrote past the values stored";
    }
    EXPECT_EQ(fillDistinctRandom(nullptr, 3, 5), 0);
}

TEST_F(RandomNumbersTest, ContainsValueLooksAtTheFirstEntriesOnly) {
    const int values[] = {4, 7, 9};
    EXPECT_TRUE(containsValue(7, values, 3));
    EXPECT_FALSE(containsValue(9, values, 2));
    EXPECT_FALSE(containsValue(4, values, 0));
    EXPECT_FALSE(containsValue(4, nullptr, 3));
}

TEST_F(RandomNumbersTest, RandomIntTakesOneDeviceDrawPerCall) {
    engine::RandomDevice::useSeed(11);
    const uint32_t firstSeed = engine::RandomDevice::next();
    const uint32_t secondSeed = engine::RandomDevice::next();
    const uint32_t thirdSeed = engine::RandomDevice::next();

    engine::RandomDevice::useSeed(11);
    const int a = randomInt();
    const int b = randomInt();
    EXPECT_EQ(engine::RandomDevice::next(), thirdSeed);
    EXPECT_EQ(a, static_cast<int>(std::mt19937(firstSeed)() >> 1));
    EXPECT_EQ(b, static_cast<int>(std::mt19937(secondSeed)() >> 1));
    EXPECT_GE(a, 0);
    EXPECT_GE(b, 0);
}

} // namespace
