/*
 * Stores a run's end second as a double under a settings key and turns it into the time left.
 * Reading and writing both bring the value into the int range, so the later arithmetic starts from
 * a valid int.
 */
#include "services/EndTime.h"

#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"
#include "services/ClampedInt.h"
#include "services/GameClock.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kLowest = std::numeric_limits<int>::min();
constexpr double kHighest = std::numeric_limits<int>::max();

} // namespace

int EndTime::read(const char* key) {
    const double stored = engine::SettingsStore::getInstance()->getDoubleForKey(key, 0.0);
    if (!std::isfinite(stored)) {
        engine::Log::warning(std::string("end time \"") + key +
                             "\" is not a number; read as no run");
        return 0;
    }
    if (stored < kLowest || stored > kHighest) {
        engine::Log::warning(std::string("end time \"") + key +
                             "\" lies outside the clock's range; read at its end");
    }
    return wholeSecond(stored);
}

// Drops the fraction, so 12.9 gives 12. The bounds are tested first because casting a double
// beyond the int range is undefined.
int EndTime::wholeSecond(double seconds) {
    if (!std::isfinite(seconds)) {
        return 0;
    }
    if (seconds <= kLowest) {
        return std::numeric_limits<int>::min();
    }
    if (seconds >= kHighest) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(seconds);
}

// Returns the clamped value that was stored; a caller holding a cached end must update it itself.
int EndTime::write(const char* key, int64_t end) {
    const int value = ClampedInt::clamp(end);
    engine::SettingsStore::getInstance()->setDoubleForKey(key, static_cast<double>(value));
    return value;
}

// With a window of 86400, an end 86400 s ahead gives 86400, but one 86401 s ahead gives -1, as a
// passed end does.
int EndTime::secondsLeft(int64_t end, int64_t now, int window) {
    const int64_t left = end - now;
    return left > 0 && left <= window ? static_cast<int>(left) : -1;
}

int EndTime::secondsLeft(int& cache, const char* key, int window) {
    // Here -1 means not loaded yet; after that the store is not read again unless the end itself
    // is -1.
    if (cache == -1) {
        cache = read(key);
    }
    return secondsLeft(cache, nowSeconds(), window);
}

bool EndTime::shownLongAgo(int shownAt, int64_t now, int gap) {
    return shownAt == 0 || now - shownAt > gap;
}
