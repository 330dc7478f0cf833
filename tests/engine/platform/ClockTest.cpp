/*
 * Checks the engine clock in its two modes, following the system or holding a fixed time that
 * moves only through advance, and the processor clock, which is fixed separately. Clock keeps its
 * state in static calls, and the time zone belongs to the whole process, so the fixture puts both
 * back after each test. Local times are compared as text, which covers every calendar field at
 * once.
 */
#include "engine/platform/Clock.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class ClockTest : public ::testing::Test {
protected:
    // Only a TZ that exists is stored, so TearDown can tell a variable to restore from one to
    // remove.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            savedTz_ = tz;
        }
    }
    void TearDown() override {
        Clock::useSystem();
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library keeps the zone it last read, so tzset has to follow each change of TZ,
        // here and in useZone.
        tzset();
    }
    static void useZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    // The day of the year counts from 0 and the weekday from Sunday as 0: 29 February 2024 is day
    // 31 + 28 = 59, a Thursday, 4.
    static std::string text(const Clock::LocalTime& t) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d yday %d wday %d",
                      t.year, t.month, t.dayOfMonth, t.hour, t.minute, t.second, t.dayOfYear,
                      t.weekday);
        return buffer;
    }
    static Clock::LocalTime nowLocal() { return Clock::toLocal(Clock::timeOfDay().seconds); }

    std::optional<std::string> savedTz_;
};

TEST_F(ClockTest, FixedClockShowsItsLocalTimeWhateverTheMachinesZone) {
    // The zones are written as full POSIX rules, so no zone database is needed. The second one
    // changes to daylight time on the second Sunday of March, which is 10 March 2024, the night
    // tested below.
    for (const char* zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "NZST-12NZDT,M9.5.0,M4.1.0/3"}) {
        SCOPED_TRACE(zone);
        useZone(zone);
        ASSERT_TRUE(Clock::useFixed("2024-02-29 23:59:59"));
        EXPECT_TRUE(Clock::isFixed());
        EXPECT_EQ(text(nowLocal()), "2024-02-29 23:59:59 yday 59 wday 4");
        Clock::advance(1.0);
        EXPECT_EQ(text(nowLocal()), "2024-03-01 00:00:00 yday 60 wday 5");
        // A spring-forward night of the machine's zone is an ordinary night on the fixed one.
        ASSERT_TRUE(Clock::useFixed("2024-03-10 01:59:00"));
        // In the second zone an hour after 01:59 on this night reads 03:59; the fixed clock must
        // read 02:59.
        Clock::advance(3600);
        EXPECT_EQ(text(nowLocal()), "2024-03-10 02:59:00 yday 69 wday 0");
    }
}

// The host steps the clock by a double 1/60 s per frame.
TEST_F(ClockTest, FrameStepsAddUpToWholeSeconds) {
    ASSERT_TRUE(Clock::useFixed("2025-12-31 23:59:00"));
    const Clock::TimeOfDay start = Clock::timeOfDay();
    EXPECT_EQ(start.microseconds, 0);
    // A sixtieth of a second is 16666.67 microseconds. Cutting each step to whole microseconds
    // would give 499980 after 30 steps and rounding each would give 500010, so the clock must
    // carry the fraction along to reach exactly 500000.
    for (int i = 0; i < 30; ++i) {
        Clock::advance(1.0 / 60);
    }
    EXPECT_EQ(Clock::timeOfDay().seconds, start.seconds);
    EXPECT_EQ(Clock::timeOfDay().microseconds, 500000);
    // Brings the total to 3600 steps, exactly 60 s, which also crosses midnight and the end of the
    // year.
    for (int i = 0; i < 30 + 59 * 60; ++i) {
        Clock::advance(1.0 / 60);
    }
    EXPECT_EQ(Clock::timeOfDay().seconds, start.seconds + 60);
    EXPECT_EQ(Clock::timeOfDay().microseconds, 0);
    EXPECT_EQ(text(nowLocal()), "2026-01-01 00:00:00 yday 0 wday 4");
    EXPECT_DOUBLE_EQ(Clock::now(), static_cast<double>(start.seconds + 60));

    // Setting the phone's clock back.
    Clock::advance(-86400.25);
    // Going back a quarter second from a whole one borrows a second: 86401 seconds less and 750000
    // microseconds, so the microseconds never turn negative.
    EXPECT_EQ(Clock::timeOfDay().seconds, start.seconds + 60 - 86401);
    EXPECT_EQ(Clock::timeOfDay().microseconds, 750000);
}

TEST_F(ClockTest, BadClockTextIsRefusedAndChangesNothing) {
    ASSERT_TRUE(Clock::useFixed("2020-06-15 12:00:00"));
    // Moves off the parsed time, so that a refused text which reset the clock to 12:00:00 would be
    // noticed.
    Clock::advance(5);
    const int64_t before = Clock::timeOfDay().seconds;
    // Covers missing parts, values out of range, days the month lacks (29 February in a common
    // year, 31 April), trailing and leading characters, a one-digit month and wrong separators.
    // The format is exact, not merely readable.
    for (const char* bad : {"", "2020-06-15", "2020-06-15 12:00", "2020-13-01 00:00:00",
                            "2020-00-10 00:00:00", "2023-02-29 10:00:00", "2020-04-31 10:00:00",
                            "2020-06-15 24:00:00", "2020-06-15 12:60:00", "2020-06-15 12:00:60",
                            "2020-06-15 12:00:00x", " 2020-06-15 12:00:00", "2020-6-15 12:00:00",
                            "2020/06/15 12:00:00", "abcd-ef-gh ij:kl:mn", "2020-06-15T12:00:00"}) {
        EXPECT_FALSE(Clock::useFixed(bad)) << bad;
    }
    EXPECT_EQ(Clock::timeOfDay().seconds, before);

    Clock::useSystem();
    // A refused text must not switch a system clock to fixed mode either.
    EXPECT_FALSE(Clock::useFixed("2020-02-30 00:00:00"));
    EXPECT_FALSE(Clock::isFixed());
}

TEST_F(ClockTest, FromLocalUndoesToLocal) {
    ASSERT_TRUE(Clock::useFixed("2024-07-04 08:30:15"));
    const int64_t now = Clock::timeOfDay().seconds;
    Clock::LocalTime local = Clock::toLocal(now);
    EXPECT_EQ(Clock::fromLocal(local), now);
    // Next midnight, the way a daily reward asks for it: fields past the end carry over.
    local.dayOfMonth += 1;
    // The day of the year and the weekday still describe 4 July. The result shows 186 and 5, those
    // of 5 July, so fromLocal goes by the date and time fields.
    local.hour = local.minute = local.second = 0;
    EXPECT_EQ(text(Clock::toLocal(Clock::fromLocal(local))), "2024-07-05 00:00:00 yday 186 wday 5");
}

TEST_F(ClockTest, SystemClockReadsTheMachine) {
    const std::time_t before = std::time(nullptr);
    const Clock::TimeOfDay t = Clock::timeOfDay();
    const std::time_t after = std::time(nullptr);
    // time() reads a coarse clock that may lag the time of day by a tick.
    EXPECT_GE(t.seconds, before);
    EXPECT_LE(t.seconds, after + 1);
    EXPECT_GE(t.microseconds, 0);
    EXPECT_LT(t.microseconds, 1000000);

    useZone("EST5EDT,M3.2.0,M11.1.0");
    std::tm tm{};
    const std::time_t probe = 1720081815; // a July afternoon, in daylight saving time
    localtime_r(&probe, &tm);
    // localtime_r serves as the reference in the same zone. The way back gives the probe only if
    // fromLocal applies the daylight offset, an hour off standard time.
    const Clock::LocalTime local = Clock::toLocal(probe);
    EXPECT_EQ(local.hour, tm.tm_hour);
    EXPECT_EQ(local.dayOfMonth, tm.tm_mday);
    EXPECT_EQ(Clock::fromLocal(local), probe);

    Clock::advance(100); // the system clock does not move for the host
    // A clock that had taken the step would be 100 s ahead and break this bound.
    EXPECT_LE(Clock::timeOfDay().seconds, std::time(nullptr) + 1);
    EXPECT_EQ(Clock::ticksPerSecond(), static_cast<int64_t>(CLOCKS_PER_SEC));
}

TEST_F(ClockTest, FixedProcessorClockStartsFromTheSeedAndMovesOnlyForward) {
    Clock::useFixedProcessorClock(7);
    const int64_t start = Clock::processorClock();
    EXPECT_GE(start, 0);
    // The seed picks a start within the first ten seconds' worth of ticks.
    EXPECT_LT(start, 10 * Clock::ticksPerSecond());
    EXPECT_EQ(Clock::processorClock(), start); // no real time leaks in
    Clock::advance(0.5);
    EXPECT_EQ(Clock::processorClock(), start + Clock::ticksPerSecond() / 2);
    // Processor time never runs backwards, so a negative step leaves it where it is, although the
    // same step would move a fixed time of day.
    Clock::advance(-10);
    EXPECT_EQ(Clock::processorClock(), start + Clock::ticksPerSecond() / 2);

    // Seeding again drops the progress made by advance and returns to the same start.
    Clock::useFixedProcessorClock(7);
    EXPECT_EQ(Clock::processorClock(), start);
    std::vector<int64_t> starts;
    for (uint64_t seed : {1, 2, 3, 4}) {
        Clock::useFixedProcessorClock(seed);
        starts.push_back(Clock::processorClock());
    }
    EXPECT_NE(starts[0], starts[1]);
    EXPECT_NE(starts[2], starts[3]);
    // The processor clock is fixed on its own: the time of day still reads the system.
    EXPECT_FALSE(Clock::isFixed());
    EXPECT_TRUE(Clock::isProcessorClockFixed());

    Clock::useSystem();
    EXPECT_FALSE(Clock::isProcessorClockFixed());
    const int64_t a = Clock::processorClock();
    EXPECT_GE(Clock::processorClock(), a);
}

TEST_F(ClockTest, AnUnusableStepIsLoggedAndIgnored) {
    std::vector<std::string> logs;
    Log::setSink([&](LogLevel, const std::string& line) { logs.push_back(line); });
    ASSERT_TRUE(Clock::useFixed("2020-06-15 12:00:00"));
    const Clock::TimeOfDay before = Clock::timeOfDay();
    // Neither NaN nor infinity can be converted to a whole number of microseconds, so each step
    // must be caught before the conversion; each gives one log line.
    Clock::advance(std::nan(""));
    Clock::advance(HUGE_VAL);
    // Detached here because the sink writes into a vector that ends with this test.
    Log::setSink(nullptr);
    EXPECT_EQ(logs.size(), 2u);
    EXPECT_EQ(Clock::timeOfDay().seconds, before.seconds);
}

} // namespace
