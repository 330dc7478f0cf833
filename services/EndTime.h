#pragma once

#include <cstdint>

// The end of a timed feature's run: a double of game-clock seconds in the settings store,
// read once into the feature's int cache (-1 until read) and compared with the clock
// against the feature's window. Every feature reads, writes and judges its end time here.
//
//     static int endTime = -1;
//     int left = EndTime::secondsLeft(endTime, "wish_wheel_endtime", 86400);
class EndTime {
public:
    // The stored end under `key`, truncated to a whole second; 0 when none is stored. A
    // value that is not a finite number reads as 0 (no run) and one beyond the int range
    // stops at its end, each with a line in the log. An end written as an integer reads
    // the same.
    static int read(const char* key);
    // A time kept as a double, truncated to a whole second within the int range (0 for a
    // value that is not a finite number). No log.
    static int wholeSecond(double seconds);
    // Stores `end` under `key` as a double, clamped to the int range first, and returns the
    // stored value for the caller's cache.
    static int write(const char* key, int64_t end);

    // The rule: end - now when 0 < end - now <= window, else -1 (passed, or further ahead
    // than the window: a clock set back).
    static int secondsLeft(int64_t end, int64_t now, int window);
    // The rule at the game clock's now on the cached end, reading `key` into `cache` first
    // when the cache is still -1.
    static int secondsLeft(int& cache, const char* key, int window);

    // True when a popup last shown at `shownAt` (0: never) may show again at `now`: never
    // shown, or more than `gap` seconds ago.
    static bool shownLongAgo(int shownAt, int64_t now, int gap);
};
