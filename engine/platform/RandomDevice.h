#pragma once

#include <cstdint>

namespace engine {

// The source of unpredictable numbers (shuffle seeds, ids). By default it reads the system's
// random device; `useSeed` turns it into a fixed sequence so a seeded host run repeats.
class RandomDevice {
public:
    static uint32_t next();
    static void useSeed(uint32_t seed);
    static void useSystem();
    static bool isSeeded();
};

} // namespace engine
