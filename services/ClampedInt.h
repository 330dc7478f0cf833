#pragma once

#include <cstdint>

// Counts, coin balances and end times are stored as ints. Every addition is made in 64 bits
// and clamped to the int range, so a huge grant or a wild stored value stops at the range's
// end instead of wrapping around.
class ClampedInt {
public:
    static int clamp(int64_t value);
    // a + n, clamped to the int range.
    static int add(int a, int64_t n);
    // a + n, clamped to 0 .. the int maximum.
    static int addAtLeastZero(int a, int64_t n);
};
