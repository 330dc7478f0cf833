/*
 * Draws 32-bit numbers from one of three sources, tried in a fixed order under one mutex: the
 * seeded generator, the time-seeded fallback, then the system device. The device is opened on the
 * first draw that needs it, so a run seeded from the start leaves it closed. Whichever of the
 * device or the fallback is set up then serves all later unseeded draws.
 */
#include "engine/platform/RandomDevice.h"

#include "engine/base/Log.h"

#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

namespace engine {
namespace {

struct DeviceState {
    std::mutex mutex;
    std::optional<std::mt19937> seeded;
    std::unique_ptr<std::random_device> device;
    // Used only when the system device cannot be opened.
    std::optional<std::mt19937> fallback;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

} // namespace

uint32_t RandomDevice::next() {
    DeviceState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.seeded) {
        return static_cast<uint32_t>((*s.seeded)());
    }
    if (!s.device && !s.fallback) {
        // std::random_device throws when it cannot open its source; `device` then stays null and
        // the fallback is made once, so neither the attempt nor the log line is repeated.
        try {
            s.device = std::make_unique<std::random_device>("/dev/urandom");
        } catch (const std::exception& e) {
            Log::error(std::string("random: cannot open the system random device (") + e.what() +
                       "); using a time-seeded generator");
            const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
            s.fallback.emplace(static_cast<uint32_t>(now));
        }
    }
    if (s.fallback) {
        return static_cast<uint32_t>((*s.fallback)());
    }
    return static_cast<uint32_t>((*s.device)());
}

void RandomDevice::useSeed(uint32_t seed) {
    DeviceState& s = state();
    std::lock_guard lock(s.mutex);
    // Replaces any running generator, so the same seed starts its sequence over.
    s.seeded.emplace(seed);
}

void RandomDevice::useSystem() {
    DeviceState& s = state();
    std::lock_guard lock(s.mutex);
    s.seeded.reset();
}

bool RandomDevice::isSeeded() {
    DeviceState& s = state();
    std::lock_guard lock(s.mutex);
    return s.seeded.has_value();
}

} // namespace engine
