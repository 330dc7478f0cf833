#include "services/GameClock.h"
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

namespace {

struct ClockCase {
    const char* local;
    int expected;
};

class GameClockTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Clock::useSystem(); }
};

TEST_F(GameClockTest, GameClockOfLocalTimes) {
    const ClockCase cases[] = {
        {"2026-12-26 00:00:00", 853200000}, {"2026-12-31 23:59:59", 853718399},
        {"2027-01-01 00:00:00", 853804800}, // a 365-day year skips its unused 366th day
        {"2026-01-01 00:00:00", 822182400}, {"2028-01-01 00:00:00", 885427200},
    };
    for (const ClockCase& c : cases) {
        ASSERT_TRUE(engine::Clock::useFixed(c.local));
        EXPECT_EQ(nowSeconds(), c.expected) << c.local;
    }
}

TEST_F(GameClockTest, FollowsTheDeviceClockBothWays) {
    ASSERT_TRUE(engine::Clock::useFixed("2026-12-31 23:59:59"));
    const int before = nowSeconds();
    engine::Clock::advance(1);
    EXPECT_EQ(nowSeconds() - before, 86401);
    engine::Clock::advance(-3600);
    EXPECT_EQ(localDayOfYear(), 364);
    EXPECT_EQ(localHour(), 23);
    EXPECT_EQ(localMinute(), 0);
    EXPECT_EQ(nowSeconds(), before - 3599);
}

TEST_F(GameClockTest, AllFieldsComeFromOneReading) {
    // A value built from the fields of one moment never mixes two years.
    ASSERT_TRUE(engine::Clock::useFixed("2026-12-31 23:59:59"));
    LocalDate d = localDateNow();
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.dayOfYear, 364);
    EXPECT_EQ(gameClockSeconds(d), nowSeconds());
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.dayOfMonth, 31);
    EXPECT_EQ(daysInMonth(), 31);
}

TEST(DaysInMonth, MonthLengthsAndLeapYears) {
    struct Case {
        int year, month, days;
    } cases[] = {{2026, 1, 31}, {2026, 4, 30}, {2026, 2, 28},  {2028, 2, 29},
                 {2000, 2, 29}, {2100, 2, 28}, {2026, 12, 31}, {2026, 11, 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

} // namespace
