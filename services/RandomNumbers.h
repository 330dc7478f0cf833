#pragma once

// Random numbers outside the card play: one-off draws from the random device, and sets of
// distinct small numbers from the 48-bit generator.

// A value uniform in 0..2147483647: each call seeds a 32-bit Mersenne Twister with one draw
// of the random device and keeps the top 31 bits of its first output (the same numbers
// with every standard library, so a seeded run repeats).
int randomInt();

// Reseeds the 48-bit generator from the time of day (seconds × 1000 + the milliseconds of
// the current second) and draws `next() % bound` until `n` distinct values other than 0
// are stored in `out`, in the order drawn: with bound = n + 1 that is a permutation of
// 1..n. Only bound − 1 such values exist, so at most bound − 1 are stored: a larger `n`
// stores all of 1..bound − 1 (and logs it), and a bound below 2 or an `n` below 1 stores
// nothing. `out` must have room for the values stored. Returns how many were stored.
int fillDistinctRandom(int* out, int n, int bound);

// True when `value` is among the first `count` entries of `values`.
bool containsValue(int value, const int* values, int count);
