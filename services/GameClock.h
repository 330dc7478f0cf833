#pragma once

#include <cstdint>

// The game clock and the local calendar. Every stored time stamp of the game is a value of
// the game clock: year × 31622400 + day of year × 86400 + hour × 3600 + minute × 60 +
// second + 1179709440, in wrapping 32-bit arithmetic, from local time. Every year takes
// 366 days of game clock, so the clock jumps a day at the end of a 365-day year; it follows
// the device's clock and time zone, back as well as forward.
//
// Each function reads the time of day once and takes all its fields from that reading, so
// no value mixes two moments (around midnight on New Year's Eve that would be a year off).

int localYear();
int localMonth();      // 1..12
int localDayOfMonth(); // 1..31
int localDayOfYear();  // 0..365
int localHour();       // 0..23
int localMinute();     // 0..59
int localSecond();     // 0..60
int nowSeconds();
int daysInMonth();

// The calendar fields of one local time, and the pure rules on them.
struct LocalDate {
    int year = 1970;
    int month = 1;
    int dayOfMonth = 1;
    int dayOfYear = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalDate localDateNow();
int gameClockSeconds(const LocalDate& date);
int daysInMonth(int year, int month);
