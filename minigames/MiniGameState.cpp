/*
 * Reads a stored integer and clamps it to a range without writing the setting back: 12 read in
 * 1..8 gives 8. lo must not exceed hi, as std::clamp requires.
 */
#include "minigames/MiniGameState.h"

#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"
#include "services/Settings.h"

#include <algorithm>
#include <set>
#include <string>

int MiniGameState::readIntInRange(const char* key, int defaultValue, int lo, int hi) {
    const int stored = getIntSetting(key, defaultValue);
    const int read = std::clamp(stored, lo, hi);
    if (read != stored) {
        // Shared by all calls and keyed by setting and value, so a repeated read stays quiet while
        // a different bad value under the same key is logged again.
        static std::set<std::string> reported;
        const std::string what = std::string(key) + " " + std::to_string(stored);
        if (reported.insert(what).second) {
            engine::Log::warning(what + " is outside " + std::to_string(lo) + ".." +
                                 std::to_string(hi) + "; read as " + std::to_string(read));
        }
    }
    return read;
}
