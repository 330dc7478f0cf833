/*
 * Turns counts of seconds into countdown texts and moves integer records to and from their
 * '*'-joined text form. Both duration formats raise a negative count to 0 and share one helper for
 * hours, minutes and seconds. A record built by joinRecord is cut by splitString with empty pieces
 * kept and then read by position through recordField, so a field's index must stay the same on
 * both sides.
 */
#include "services/Formatting.h"

#include "engine/base/Log.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr int kSecondsPerDay = 86400;

// "hh:mm:ss" of a count already below one day.
std::string hoursMinutesSeconds(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60,
                  seconds % 60);
    return text;
}

} // namespace

std::string formatDuration(int seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    const std::string time = hoursMinutesSeconds(seconds % kSecondsPerDay);
    if (seconds < kSecondsPerDay) {
        return time;
    }
    // The remainder and the quotient come from the same count: 200000 gives 200000 / 86400 = 2
    // days and 27200 seconds left, so "2d 07:33:20".
    return std::to_string(seconds / kSecondsPerDay) + "d " + time;
}

std::string formatClock(int seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    const int ofDay = seconds % kSecondsPerDay;
    if (ofDay >= 3600) {
        return hoursMinutesSeconds(ofDay);
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", ofDay / 60, ofDay % 60);
    return text;
}

std::vector<std::string> splitString(const std::string& text, const std::string& delimiters,
                                     bool skipEmpty) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end =
            delimiters.empty() ? std::string::npos : text.find_first_of(delimiters, start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        if (!skipEmpty || stop > start) {
            pieces.push_back(text.substr(start, stop - start));
        }
        if (end == std::string::npos) {
            return pieces;
        }
        // After a trailing delimiter start equals text.size(), which find_first_of and substr both
        // accept, so "1*" still yields its empty last piece.
        start = end + 1;
    }
}

int recordField(const std::vector<std::string>& pieces, std::size_t index, int defaultValue) {
    if (index >= pieces.size() || pieces[index].empty()) {
        return defaultValue;
    }
    const std::string& field = pieces[index];
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 with ptr short
    // of the end; without the second test it would pass as a number.
    if (ec != std::errc() || ptr != end) {
        engine::Log::warning("saved record field " + std::to_string(index) + " \"" + field +
                             "\" is not a number, using " + std::to_string(defaultValue));
        return defaultValue;
    }
    return value;
}

std::string joinRecord(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += '*';
        }
        text += std::to_string(values[i]);
    }
    return text;
}
