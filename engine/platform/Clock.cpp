/*
 * Supplies wall-clock time, calendar conversion and processor time, either from the system or from
 * fixed clocks that move when advance is called. useFixed and useFixedProcessorClock switch the
 * two on separately, and useSystem turns both off. The settings share one state behind a mutex.
 * While wall time is fixed, calendar conversions use UTC, so results do not depend on the
 * machine's time zone.
 */
#include "engine/platform/Clock.h"

#include "engine/base/Log.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <sys/time.h>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    bool fixedTime = false;
    int64_t fixedStart = 0; // seconds since the epoch
    // Seconds added since the fixed start, kept apart from it so that small steps are not lost
    // against a large epoch value.
    double timeAdvanced = 0;
    bool fixedProcessor = false;
    int64_t processorStart = 0;
    double processorAdvanced = 0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

constexpr int64_t kTicksPerSecond = CLOCKS_PER_SEC;

// Scrambles the seed so that neighbouring seeds give widely different results, while the same seed
// gives the same one each time.
uint64_t splitMix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// By this rule 2024 and 2000 are leap years, while 1900 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be from 1 to 12, as it indexes the table; parseLocal checks that first.
int daysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

Clock::LocalTime fromTm(const std::tm& tm) {
    Clock::LocalTime local;
    local.year = tm.tm_year + 1900;
    local.month = tm.tm_mon + 1;
    local.dayOfMonth = tm.tm_mday;
    local.dayOfYear = tm.tm_yday;
    local.hour = tm.tm_hour;
    local.minute = tm.tm_min;
    local.second = tm.tm_sec;
    local.weekday = tm.tm_wday;
    return local;
}

std::tm toTm(const Clock::LocalTime& local) {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.dayOfMonth;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    // A negative value leaves it to mktime to work out whether daylight saving time applies.
    tm.tm_isdst = -1;
    return tm;
}

} // namespace

Clock::TimeOfDay Clock::timeOfDay() {
    ClockState& s = state();
    std::unique_lock lock(s.mutex);
    if (s.fixedTime) {
        // Whole microseconds, rounded: frame steps arrive as floats and must add up to whole
        // seconds when they should.
        const int64_t micros = s.fixedStart * 1000000 + std::llround(s.timeAdvanced * 1e6);
        int64_t seconds = micros / 1000000;
        int64_t rest = micros % 1000000;
        // Division rounds towards zero, so times before the epoch need a correction: -1500000
        // gives -1 and -500000, which becomes -2 seconds and 500000 microseconds.
        if (rest < 0) {
            rest += 1000000;
            --seconds;
        }
        return {seconds, rest};
    }
    // The system clock needs none of the shared state, so the lock is not held during the call.
    lock.unlock();
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

double Clock::now() {
    const TimeOfDay t = timeOfDay();
    return static_cast<double>(t.seconds) + static_cast<double>(t.microseconds) / 1e6;
}

Clock::LocalTime Clock::toLocal(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    const bool ok = isFixed() ? gmtime_r(&t, &tm) != nullptr : localtime_r(&t, &tm) != nullptr;
    // A year too large for tm makes the conversion fail; the caller then gets a default LocalTime
    // and a warning is logged.
    if (!ok) {
        Log::warning("clock: " + std::to_string(seconds) + " s is out of the calendar's range");
        return LocalTime{};
    }
    return fromTm(tm);
}

// Takes the date and time fields and ignores the weekday and day of the year. Out-of-range values
// carry over, so 32 January is read as 1 February.
int64_t Clock::fromLocal(const LocalTime& local) {
    std::tm tm = toTm(local);
    return static_cast<int64_t>(isFixed() ? timegm(&tm) : std::mktime(&tm));
}

int64_t Clock::processorClock() {
    ClockState& s = state();
    std::unique_lock lock(s.mutex);
    if (s.fixedProcessor) {
        return s.processorStart +
               std::llround(s.processorAdvanced * static_cast<double>(kTicksPerSecond));
    }
    lock.unlock();
    return static_cast<int64_t>(std::clock());
}

int64_t Clock::ticksPerSecond() {
    return kTicksPerSecond;
}

bool Clock::parseLocal(const std::string& text, LocalTime& out) {
    LocalTime local;
    int consumed = 0;
    // The %n stores how many characters were read and does not count towards the 6. Together with
    // the length of 19 it rejects trailing text and unpadded fields such as a one-digit month.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &local.year, &local.month,
                    &local.dayOfMonth, &local.hour, &local.minute, &local.second, &consumed) != 6 ||
        consumed != static_cast<int>(text.size()) || text.size() != 19) {
        return false;
    }
    // The month is tested before daysInMonth uses it as an index. A date such as 2023-02-29 is
    // refused here and not rolled over to March.
    if (local.month < 1 || local.month > 12 || local.dayOfMonth < 1 ||
        local.dayOfMonth > daysInMonth(local.year, local.month) || local.hour < 0 ||
        local.hour > 23 || local.minute < 0 || local.minute > 59 || local.second < 0 ||
        local.second > 59) {
        return false;
    }
    // Fill in the derived fields through the same calendar the fixed clock uses.
    std::tm tm = toTm(local);
    const std::time_t t = timegm(&tm);
    std::tm back{};
    gmtime_r(&t, &back);
    out = fromTm(back);
    return true;
}

bool Clock::useFixed(const std::string& startLocal) {
    LocalTime local;
    if (!parseLocal(startLocal, local)) {
        return false;
    }
    // Reads the text as UTC, matching toLocal, so the fixed clock shows the same fields it was
    // given.
    std::tm tm = toTm(local);
    const int64_t start = static_cast<int64_t>(timegm(&tm));
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.fixedTime = true;
    s.fixedStart = start;
    s.timeAdvanced = 0;
    return true;
}

void Clock::useFixedProcessorClock(uint64_t seed) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.fixedProcessor = true;
    // A process has used a little processor time by the time the game asks: somewhere in
    // its first ten seconds.
    s.processorStart = static_cast<int64_t>(splitMix64(seed) % (10 * kTicksPerSecond));
    s.processorAdvanced = 0;
}

void Clock::advance(double seconds) {
    // A NaN or infinity would stay in the running sums and spoil later readings, so it is refused.
    if (!std::isfinite(seconds)) {
        Log::warning("clock: cannot advance by " + std::to_string(seconds) + " s");
        return;
    }
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    // Wall time accepts negative steps and can move backwards, whereas the processor clock ignores
    // them and does not run back.
    if (s.fixedTime) {
        s.timeAdvanced += seconds;
    }
    if (s.fixedProcessor && seconds > 0) {
        s.processorAdvanced += seconds;
    }
}

void Clock::useSystem() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    // The start values can stay, because the flags keep them from being read and the next switch
    // to a fixed clock replaces them.
    s.fixedTime = false;
    s.fixedProcessor = false;
    s.timeAdvanced = 0;
    s.processorAdvanced = 0;
}

// Takes the mutex, which is not recursive, so it must not be called by code that already holds it.
bool Clock::isFixed() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return s.fixedTime;
}

bool Clock::isProcessorClockFixed() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return s.fixedProcessor;
}

} // namespace engine
