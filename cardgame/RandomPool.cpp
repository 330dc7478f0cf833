/*
 * Stores random numbers ahead of use, adding at most one per refill. A number added to a filled
 * pool goes in before an existing entry, so it never becomes the next one taken.
 */
#include "cardgame/RandomPool.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Random48.h"

#include <algorithm>

void RandomPool::refill(float idleTime) {
    // An idle time of 0.07 gives 1 and refills; 0.12 gives 2 and does not.
    const int phase = static_cast<int>(idleTime * 20) % 4;
    if ((phase != 0 && phase != 1) || numbers_.size() >= kCapacity) {
        return;
    }
    engine::Random48::seed(static_cast<long>(engine::Clock::processorClock()));
    const int value = static_cast<int>(engine::Random48::next());
    const long slots = static_cast<long>(std::max<std::size_t>(numbers_.size(), 1));
    const long at = engine::Random48::next() % slots;
    // With an empty pool the only place is the front.
    numbers_.insert(numbers_.begin() + std::min<long>(at, static_cast<long>(numbers_.size())),
                    value);
}

int RandomPool::next() {
    if (numbers_.empty()) {
        return static_cast<int>(engine::Random48::next());
    }
    const int value = numbers_.back();
    numbers_.pop_back();
    return value;
}
