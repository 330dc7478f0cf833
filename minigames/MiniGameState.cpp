#include "minigames/MiniGameState.h"

#include "services/ClampedInt.h"

#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"
#include "services/Settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

} // namespace

int MiniGameState::secondsLeft(int64_t end, int64_t now, int window) {
    if (now >= end || end - now > window) {
        return -1;
    }
    return static_cast<int>(end - now);
}

int MiniGameState::readEndTime(const char* key) {
    const double stored = engine::SettingsStore::getInstance()->getDoubleForKey(key, 0.0);
    if (std::isnan(stored)) {
        engine::Log::warning(std::string("end time ") + key + " is not a number; read as 0");
        return 0;
    }
    if (stored <= static_cast<double>(kIntMin)) {
        return static_cast<int>(kIntMin);
    }
    if (stored >= static_cast<double>(kIntMax)) {
        return static_cast<int>(kIntMax);
    }
    return static_cast<int>(stored);
}

int MiniGameState::writeEndTime(const char* key, int64_t end) {
    const int value = ClampedInt::clamp(end);
    engine::SettingsStore::getInstance()->setDoubleForKey(key, static_cast<double>(value));
    return value;
}

bool MiniGameState::shownLongAgo(int shownAt, int now, int gap) {
    return shownAt == 0 || static_cast<int64_t>(now) - shownAt > gap;
}

int MiniGameState::readIntInRange(const char* key, int defaultValue, int lo, int hi) {
    const int stored = getIntSetting(key, defaultValue);
    const int read = std::clamp(stored, lo, hi);
    if (read != stored) {
        static std::set<std::string> reported;
        const std::string what = std::string(key) + " " + std::to_string(stored);
        if (reported.insert(what).second) {
            engine::Log::warning(what + " is outside " + std::to_string(lo) + ".." +
                                 std::to_string(hi) + "; read as " + std::to_string(read));
        }
    }
    return read;
}
