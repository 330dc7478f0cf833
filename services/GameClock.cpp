/*
 * Reads the device's local time into a LocalDate and packs such a date into the 32-bit game-clock
 * count. The one-field functions and nowSeconds all go through localDateNow, and each call takes a
 * new reading. Code that needs several matching fields should therefore call localDateNow once and
 * use its result.
 */
#include "services/GameClock.h"

#include "engine/platform/Clock.h"

namespace {

constexpr uint32_t kSecondsPerGameYear = 31622400; // 366 days
constexpr uint32_t kEpochOffset = 1179709440;

} // namespace

LocalDate localDateNow() {
    const auto local = engine::Clock::toLocal(engine::Clock::timeOfDay().seconds);
    LocalDate d;
    d.year = local.year;
    d.month = local.month;
    d.dayOfMonth = local.dayOfMonth;
    d.dayOfYear = local.dayOfYear;
    d.hour = local.hour;
    d.minute = local.minute;
    d.second = local.second;
    return d;
}

int gameClockSeconds(const LocalDate& d) {
    // Unsigned arithmetic wraps where the signed original overflows; the result is the same
    // 32-bit pattern.
    const uint32_t value =
        static_cast<uint32_t>(d.year) * kSecondsPerGameYear +
        static_cast<uint32_t>(d.dayOfYear) * 86400u + static_cast<uint32_t>(d.hour) * 3600u +
        static_cast<uint32_t>(d.minute) * 60u + static_cast<uint32_t>(d.second) + kEpochOffset;
    // Midnight on 1 January 2024 sums to 65183447040, which wraps modulo 2^32 to 758937600.
    return static_cast<int32_t>(value);
}

int daysInMonth(int year, int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2: {
        // Century years need the 400 test: 1900 has 28 days in February, 2000 has 29.
        const bool leap = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
        return leap ? 29 : 28;
    }
    // Besides the 30-day months, a month outside 1..12 also ends here.
    default:
        return 30;
    }
}

int localYear() {
    return localDateNow().year;
}
int localMonth() {
    return localDateNow().month;
}
int localDayOfMonth() {
    return localDateNow().dayOfMonth;
}
int localDayOfYear() {
    return localDateNow().dayOfYear;
}
int localHour() {
    return localDateNow().hour;
}
int localMinute() {
    return localDateNow().minute;
}
int localSecond() {
    return localDateNow().second;
}
int nowSeconds() {
    return gameClockSeconds(localDateNow());
}

int daysInMonth() {
    const LocalDate d = localDateNow();
    return daysInMonth(d.year, d.month);
}
