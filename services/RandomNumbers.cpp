/*
 * Offers single draws from a freshly seeded Mersenne Twister and sets of distinct values from the
 * shared 48-bit generator. fillDistinctRandom draws again whenever containsValue finds the value
 * among those already stored.
 */
#include "services/RandomNumbers.h"

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random48.h"
#include "engine/platform/RandomDevice.h"

#include <algorithm>
#include <random>
#include <string>

int randomInt() {
    std::mt19937 generator(engine::RandomDevice::next());
    // Dropping the lowest of 32 bits keeps the result within a non-negative int.
    return static_cast<int>(generator() >> 1);
}

int fillDistinctRandom(int* out, int n, int bound) {
    const auto now = engine::Clock::timeOfDay();
    const long milliseconds = static_cast<long>(now.microseconds / 1000);
    // Seeding comes before the argument checks, so even a call that stores nothing resets the
    // shared generator.
    engine::Random48::seed(milliseconds + static_cast<long>(now.seconds) * 1000L);

    if (bound < 2 || n < 1) {
        return 0;
    }
    if (out == nullptr) {
        engine::Log::warning("fillDistinctRandom: no array to fill");
        return 0;
    }
    const int target = std::min(n, bound - 1);
    if (target < n) {
        engine::Log::warning("fillDistinctRandom: " + std::to_string(n) +
                             " distinct values asked for below " + std::to_string(bound) +
                             ", only " + std::to_string(target) + " exist");
    }
    // The generator runs through every 48-bit state, so its draws reach every remainder of
    // `bound` and the loop ends.
    int stored = 0;
    while (stored < target) {
        const int value = static_cast<int>(engine::Random48::next() % bound);
        // Only the stored entries are searched, since the rest of out may be uninitialised. With
        // bound 5, draws of 3, 0, 3, 1 store 3 and 1.
        if (value != 0 && !containsValue(value, out, stored)) {
            out[stored++] = value;
        }
    }
    return stored;
}

bool containsValue(int value, const int* values, int count) {
    if (values == nullptr || count <= 0) {
        return false;
    }
    return std::find(values, values + count, value) != values + count;
}
