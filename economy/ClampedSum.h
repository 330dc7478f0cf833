#pragma once

// a + b worked out in 64 bits and clamped to the range of int, so that a huge purchase or
// reward saturates instead of wrapping round to a negative value.
int clampedSum(int a, long long b);
