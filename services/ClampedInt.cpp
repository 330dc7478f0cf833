#include "services/ClampedInt.h"

#include <algorithm>
#include <limits>

int ClampedInt::clamp(int64_t value) {
    constexpr int64_t low = std::numeric_limits<int>::min();
    constexpr int64_t high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, low, high));
}

int ClampedInt::add(int a, int64_t n) {
    // n is clamped first so that the sum itself cannot leave 64 bits.
    return clamp(static_cast<int64_t>(a) + clamp(n));
}

int ClampedInt::addAtLeastZero(int a, int64_t n) {
    return std::max(0, add(a, n));
}
