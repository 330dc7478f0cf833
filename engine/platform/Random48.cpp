/*
 * Steps one mutex-guarded 48-bit state, from which each draw takes its value. Seeding and
 * restoring replace that same state, so draws from different callers interleave in one sequence.
 */
#include "engine/platform/Random48.h"

#include <cmath>
#include <mutex>

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 0x5DEECE66Dull;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (1ull << 48) - 1;

struct GeneratorState {
    std::mutex mutex;
    // An unseeded glibc generator starts from zero; so does this one.
    uint64_t x = 0;
};

GeneratorState& generator() {
    static GeneratorState g;
    return g;
}

uint64_t step() {
    GeneratorState& g = generator();
    std::lock_guard lock(g.mutex);
    // The product may overflow 64 bits, but wrapping modulo 2^64 leaves the low 48 bits right.
    g.x = (kMultiplier * g.x + kIncrement) & kMask;
    return g.x;
}

} // namespace

void Random48::seed(long seed) {
    // Seed 1 gives the state 0x1330E; -1 gives 0xFFFFFFFF330E.
    const uint64_t high = static_cast<uint32_t>(static_cast<unsigned long>(seed));
    setState((high << 16) | 0x330E);
}

long Random48::next() {
    return static_cast<long>(step() >> 17);
}

double Random48::nextDouble() {
    // 48 bits fit a double exactly, so the largest state still gives a value below 1.
    return std::ldexp(static_cast<double>(step()), -48);
}

long Random48::nextSigned() {
    // Bit 47 of the state becomes the sign; narrowing to int32_t before widening keeps it.
    return static_cast<long>(static_cast<int32_t>(static_cast<uint32_t>(step() >> 16)));
}

uint64_t Random48::state() {
    GeneratorState& g = generator();
    std::lock_guard lock(g.mutex);
    return g.x;
}

void Random48::setState(uint64_t state) {
    GeneratorState& g = generator();
    std::lock_guard lock(g.mutex);
    g.x = state & kMask;
}

} // namespace engine
