#pragma once

// Range-checked reads of the mini-games' stored levels and stages.
class MiniGameState {
public:
    // The integer under `key` (or `defaultValue`), read as the nearest value of lo..hi; a
    // stored value outside is logged the first time it is seen.
    static int readIntInRange(const char* key, int defaultValue, int lo, int hi);
};
