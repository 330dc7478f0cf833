/*
 * Checks that the engine's random device can be switched between the system source and a seeded,
 * repeatable sequence. The mode is shared by the whole process, so each test returns to the system
 * source when it ends.
 */
#include "engine/platform/RandomDevice.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

using namespace engine;

namespace {

class RandomDeviceTest : public ::testing::Test {
protected:
    void TearDown() override { RandomDevice::useSystem(); }
    static std::vector<uint32_t> draw(int n) {
        std::vector<uint32_t> values;
        for (int i = 0; i < n; ++i) {
            values.push_back(RandomDevice::next());
        }
        return values;
    }
};

TEST_F(RandomDeviceTest, ASeedGivesTheSameSequenceEveryRun) {
    RandomDevice::useSeed(77);
    EXPECT_TRUE(RandomDevice::isSeeded());
    const std::vector<uint32_t> first = draw(16);
    RandomDevice::useSeed(77);
    EXPECT_EQ(draw(16), first);

    std::mt19937 reference(77);
    // The C++ standard fixes the output of mt19937, so this pins the exact numbers on every
    // platform.
    for (uint32_t value : first) {
        EXPECT_EQ(value, reference());
    }
    RandomDevice::useSeed(78);
    EXPECT_NE(draw(16), first);
}

TEST_F(RandomDeviceTest, TheSystemDeviceIsNotAFixedSequence) {
    RandomDevice::useSeed(5);
    RandomDevice::useSystem();
    EXPECT_FALSE(RandomDevice::isSeeded());
    const std::vector<uint32_t> values = draw(32);
    // Allows a single repeat among 32 draws, since true randomness may produce one.
    EXPECT_GT(std::set<uint32_t>(values.begin(), values.end()).size(), 30u);
    RandomDevice::useSeed(5);
    std::mt19937 reference(5);
    EXPECT_EQ(RandomDevice::next(), reference()); // reseeding starts the sequence over
}

} // namespace
