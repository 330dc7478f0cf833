#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Every reading of time the game makes goes through here, so the desktop host and the tests
// can run on a fixed calendar. By default it reads the system. A fixed clock starts at a
// given local time and moves only with `advance` (the host calls it with every frame), and
// its calendar is taken as the local one exactly, whatever time zone the machine is in.
class Clock {
public:
    struct TimeOfDay {
        int64_t seconds = 0;      // since the epoch
        int64_t microseconds = 0; // 0..999999
    };
    struct LocalTime {
        int year = 1970;
        int month = 1;      // 1..12
        int dayOfMonth = 1; // 1..31
        int dayOfYear = 0;  // 0..365
        int hour = 0;
        int minute = 0;
        int second = 0;
        int weekday = 4; // 0 = Sunday
    };

    static TimeOfDay timeOfDay();
    // timeOfDay() as seconds with a fraction.
    static double now();
    static LocalTime toLocal(int64_t seconds);
    // The inverse of toLocal: the seconds since the epoch of a local calendar time (fields
    // out of range carry over, as with mktime).
    static int64_t fromLocal(const LocalTime& local);

    // Processor time of the process, in ticks of ticksPerSecond().
    static int64_t processorClock();
    static int64_t ticksPerSecond();

    // Fixes the time of day at `startLocal` ("YYYY-MM-DD HH:MM:SS"). False, with the clock
    // unchanged, when the text is not such a time.
    static bool useFixed(const std::string& startLocal);
    // Fixes the processor clock at a start derived from `seed`; it then moves only with
    // advance().
    static void useFixedProcessorClock(uint64_t seed);
    // Moves the fixed clocks; the system clock ignores it. A negative step turns the time
    // of day back (a player setting the phone's clock back) but never the processor clock.
    static void advance(double seconds);
    static void useSystem();
    static bool isFixed();
    static bool isProcessorClockFixed();

    // Reads "YYYY-MM-DD HH:MM:SS" with every field in range (the day must exist in that
    // month).
    static bool parseLocal(const std::string& text, LocalTime& out);
};

} // namespace engine
