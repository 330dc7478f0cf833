/*
 * Compares the engine's 48-bit generator with the C library's, then with fixed numbers, and checks
 * ranges and replay. The state is one value shared by all calls, so each test seeds it first.
 */
#include "engine/platform/Random48.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace engine;

namespace {

// glibc implements the POSIX generator exactly, so its drand48 family is the reference.
TEST(Random48Test, DrawsTheSameSequencesAsTheCLibrary) {
    // srand48 uses only the low 32 bits of its argument, so the last two seeds check that wider
    // ones are cut the same way.
    for (long seed : {0L, 1L, 42L, -1L, 0x7fffffffL, 123456789012L, -987654321L}) {
        SCOPED_TRACE(seed);
        Random48::seed(seed);
        srand48(seed);
        for (int i = 0; i < 3000; ++i) {
            // Mixing the three kinds of draw checks that each moves the shared state by exactly
            // one step. The doubles are compared exactly, without a tolerance.
            switch (i % 3) {
            case 0:
                ASSERT_EQ(Random48::next(), lrand48()) << i;
                break;
            case 1:
                ASSERT_EQ(Random48::nextDouble(), drand48()) << i;
                break;
            default:
                ASSERT_EQ(Random48::nextSigned(), mrand48()) << i;
                break;
            }
        }
    }
}

// Fixed values, so that a platform whose C library differs still checks the arithmetic.
TEST(Random48Test, KnownValues) {
    Random48::seed(0);
    // Seeding puts the seed above a fixed low 16 bits, 0x330E, so seed 1 gives 0x1330E.
    EXPECT_EQ(Random48::state(), 0x330Eu);
    std::vector<long> first;
    for (int i = 0; i < 3; ++i) {
        first.push_back(Random48::next());
    }
    EXPECT_EQ(first, (std::vector<long>{366850414, 1610402240, 206956554}));

    Random48::seed(1);
    EXPECT_EQ(Random48::state(), 0x1330Eu);
    EXPECT_EQ(Random48::next(), 89400484);
}

TEST(Random48Test, RangesAndStateRestore) {
    Random48::seed(2024);
    bool sawNegative = false;
    for (int i = 0; i < 2000; ++i) {
        const long n = Random48::next();
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 1L << 31);
        const double d = Random48::nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const long s = Random48::nextSigned();
        ASSERT_GE(s, -(1L << 31));
        ASSERT_LT(s, 1L << 31);
        // The range checks alone would pass if the sign were lost.
        sawNegative = sawNegative || s < 0;
    }
    EXPECT_TRUE(sawNegative);

    // Reading the state does not draw, so restoring it replays the same two numbers.
    const uint64_t saved = Random48::state();
    const long a = Random48::next();
    const long b = Random48::next();
    Random48::setState(saved);
    EXPECT_EQ(Random48::next(), a);
    EXPECT_EQ(Random48::next(), b);
}

} // namespace
