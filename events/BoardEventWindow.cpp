/*
 * Turns stored end times into whole int seconds and does the arithmetic on them for timed events.
 * A stored double goes through readEnd and wholeSecond to become an int; nothing is cached between
 * calls.
 */
#include "events/BoardEventWindow.h"

#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"
#include "services/ClampedInt.h"

#include <cmath>
#include <cstdint>
#include <string>

int BoardEventWindow::readEnd(const char* key) {
    const double stored = engine::SettingsStore::getInstance()->getDoubleForKey(key, 0.0);
    if (std::isnan(stored)) {
        engine::Log::warning(std::string("end time \"") + key + "\" is not a number, no run");
        return 0;
    }
    return wholeSecond(stored);
}

int BoardEventWindow::wholeSecond(double seconds) {
    if (std::isnan(seconds)) {
        return 0;
    }
    // Casting a double outside the int range is undefined, so both limits are handled before the
    // cast: 1e10 gives 2147483647.
    if (seconds >= 2147483647.0) {
        return 2147483647;
    }
    if (seconds <= -2147483648.0) {
        return -2147483647 - 1;
    }
    return static_cast<int>(seconds);
}

void BoardEventWindow::writeEnd(const char* key, int end) {
    engine::SettingsStore::getInstance()->setDoubleForKey(key, static_cast<double>(end));
}

int BoardEventWindow::secondsLeft(int end, int now, int window) {
    // Widened first, since two distant ints could overflow the subtraction. With a window of
    // 86400, an end 86400 s ahead gives 86400 and one 86401 s ahead gives -1.
    const int64_t left = static_cast<int64_t>(end) - now;
    if (left <= 0 || left > window) {
        return -1;
    }
    return static_cast<int>(left);
}

int BoardEventWindow::after(int now, int seconds) {
    return ClampedInt::add(now, seconds);
}

bool BoardEventWindow::showGapPassed(int lastShown, int now, int gap) {
    return lastShown == 0 || static_cast<int64_t>(now) - lastShown > gap;
}
