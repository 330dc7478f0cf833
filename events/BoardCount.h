#pragma once

#include <cstdint>

// Counts of the board events (tickets, dice, board cash, steps, time stamps) are stored as
// ints; every addition is made in 64 bits and clamped to the int range, so a huge grant or
// a wild stored value never wraps around.
class BoardCount {
public:
    static int clamp(int64_t value);
    // a + n, clamped to the int range.
    static int add(int a, int64_t n);
    // a + n, clamped to 0 .. the int maximum.
    static int addAtLeastZero(int a, int64_t n);
};
