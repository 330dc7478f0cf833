#pragma once

// The run window of a timed board event and its show stamps. All times are game-clock
// seconds (nowSeconds).
class BoardEventWindow {
public:
    // The end time stored under `key`: written as a double by the scheduler, as an integer
    // by some resets. Read as a whole second, truncated and clamped to the int range; a
    // value that is not a number reads as 0 (no run) with a log line.
    static int readEnd(const char* key);
    // A time kept as a double, truncated to a whole second within the int range (0 for
    // a value that is not a number).
    static int wholeSecond(double seconds);
    // Stores `end` under `key` as a double.
    static void writeEnd(const char* key, int end);
    // Seconds from `now` until `end`, or -1 when the end has passed or lies more than
    // `window` seconds ahead (a clock set back).
    static int secondsLeft(int end, int now, int window);
    // now + seconds, clamped to the int range.
    static int after(int now, int seconds);
    // True when a popup last shown at `lastShown` (0: never) may show again at `now`: never
    // shown, or more than `gap` seconds ago.
    static bool showGapPassed(int lastShown, int now, int gap);
};
