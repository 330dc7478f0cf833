#pragma once

#include <cstdint>

namespace engine {

// The POSIX 48-bit linear congruential generator (the drand48 family), written out here so
// that a seeded run draws the same numbers on every platform. One generator serves the
// whole process, since the game reseeds it from several places.
class Random48 {
public:
    // As srand48: the high 32 bits of the state are the low 32 bits of `seed`, the low 16
    // bits are 0x330E.
    static void seed(long seed);
    // As lrand48: non-negative, 31 bits.
    static long next();
    // As drand48: uniform in [0, 1).
    static double nextDouble();
    // As mrand48: signed, 32 bits.
    static long nextSigned();

    // The raw 48-bit state, for saving and restoring a sequence.
    static uint64_t state();
    static void setState(uint64_t state);
};

} // namespace engine
