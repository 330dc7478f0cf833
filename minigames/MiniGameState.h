#pragma once

#include <cstdint>

// The rules every timed mini-game event keeps its state by: end times as doubles of
// game-clock seconds read into an int cache, counts added in 64 bits and clamped, and the
// "shown long enough ago" gap of the auto-show checks.
class MiniGameState {
public:
    // Seconds left of a run that ends at `end`, at `now`: -1 when the end has come or lies
    // more than `window` seconds ahead.
    static int secondsLeft(int64_t end, int64_t now, int window);

    // The end time stored under `key` (0 when none), truncated and clamped to the int range;
    // a value that is not a number reads as 0 with a log line.
    static int readEndTime(const char* key);
    // Stores `end` under `key` as a double, clamped to the int range first, and returns the
    // stored value for the caller's cache.
    static int writeEndTime(const char* key, int64_t end);

    // The integer under `key` (or `defaultValue`), read as the nearest value of lo..hi; a
    // stored value outside is logged the first time it is seen.
    static int readIntInRange(const char* key, int defaultValue, int lo, int hi);

    // True when `shownAt` is 0 (never shown) or more than `gap` seconds before `now`.
    static bool shownLongAgo(int shownAt, int now, int gap);
};
