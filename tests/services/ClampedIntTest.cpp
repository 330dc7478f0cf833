/*
 * Checks adding a 64-bit amount to an int: one function clamps the sum to the int range, the other
 * also raises a negative result to 0.
 */
#include "services/ClampedInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

TEST(ClampedIntTest, AddsInSixtyFourBitsAndClamps) {
    struct Case {
        int a;
        int64_t n;
        int sum, atLeastZero;
    } cases[] = {
        {5, 3, 8, 8},
        {3, -5, -2, 0},
        {INT_MAX - 1, 10, INT_MAX, INT_MAX},        // would wrap to a negative
        {2000000000, 2000000000, INT_MAX, INT_MAX}, // a huge grant
        {INT_MIN + 1, -10, INT_MIN, 0},
        {0, INT64_MAX, INT_MAX, INT_MAX},
        {-5, INT64_MIN, INT_MIN, 0},
        {INT_MAX - 5, 100, INT_MAX, INT_MAX},
        {INT_MIN + 5, -100, INT_MIN, 0},
        {7, -10, -3, 0},
        {-1, INT64_MIN, INT_MIN, 0},
    };
    // The rows with INT64_MIN and a negative first value would overflow even a 64-bit sum, so
    // widening alone is not enough.
    for (const Case& c : cases) {
        EXPECT_EQ(ClampedInt::add(c.a, c.n), c.sum) << c.a << " + " << c.n;
        EXPECT_EQ(ClampedInt::addAtLeastZero(c.a, c.n), c.atLeastZero) << c.a << " + " << c.n;
    }
}

} // namespace
