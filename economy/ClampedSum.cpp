#include "economy/ClampedSum.h"

#include <algorithm>
#include <limits>

int clampedSum(int a, long long b) {
    constexpr long long kLow = std::numeric_limits<int>::min();
    constexpr long long kHigh = std::numeric_limits<int>::max();
    // b is clamped first so that the sum itself cannot overflow 64 bits.
    const long long sum = static_cast<long long>(a) + std::clamp(b, 2 * kLow, 2 * kHigh);
    return static_cast<int>(std::clamp(sum, kLow, kHigh));
}
