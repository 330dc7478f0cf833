#pragma once

#include <cstdint>
#include <limits>

// Counts, balances and end times are added in 64 bits and stored back as ints: a sum beyond
// the int range keeps its sign and stops at the range's end instead of wrapping.
inline int clampToInt(int64_t value) {
    constexpr int64_t lowest = std::numeric_limits<int>::min();
    constexpr int64_t highest = std::numeric_limits<int>::max();
    return static_cast<int>(value < lowest ? lowest : (value > highest ? highest : value));
}

inline int addClamped(int a, int64_t b) {
    return clampToInt(static_cast<int64_t>(a) + b);
}
