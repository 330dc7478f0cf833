/*
 * Table tests for the text helpers: two ways of showing a number of seconds, splitting a string,
 * and reading an int from a split record with a default.
 */
#include "services/Formatting.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

TEST(FormattingTest, DurationShowsDaysFromOneDayOn) {
    // 183845 seconds are 2 days and 11045 seconds, which is 03:04:05. Negative input shows as
    // zero.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"},         {59, "00:00:59"},       {3600, "01:00:00"},
        {86399, "23:59:59"},     {86400, "1d 00:00:00"}, {90061, "1d 01:01:01"},
        {183845, "2d 03:04:05"}, {-5, "00:00:00"},       {INT_MAX, "24855d 03:14:07"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(formatDuration(seconds), text) << seconds;
    }
}

TEST(FormattingTest, ClockDropsHoursUnderAnHourAndWholeDays) {
    // Whole days are dropped first, then the hours if none remain: 86459 leaves 59 seconds and
    // shows as 00:59.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},        {59, "00:59"},       {3599, "59:59"},
        {3600, "01:00:00"},  {86399, "23:59:59"}, {86400, "00:00"},
        {90000, "01:00:00"}, {86459, "00:59"},    {-1, "00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(formatClock(seconds), text) << seconds;
    }
}

TEST(FormattingTest, SplitKeepsOrSkipsEmptyPieces) {
    struct Case {
        const char* text;
        const char* delimiters;
        bool skipEmpty;
        Pieces pieces;
    };
    // Each character of the delimiter string separates on its own. With empty pieces kept, an
    // empty text still gives one piece; with no delimiters the text stays whole.
    const Case cases[] = {
        {"1*2**3", "*", false, {"1", "2", "", "3"}},
        {"1*2**3", "*", true, {"1", "2", "3"}},
        {"", "*", false, {""}},
        {"", "*", true, {}},
        {"*a*", "*", false, {"", "a", ""}},
        {"*a*", "*", true, {"a"}},
        {"***", "*", true, {}},
        {"a,b;c,,d", ",;", false, {"a", "b", "c", "", "d"}},
        {"12", "*", false, {"12"}},
        {"a*b", "", false, {"a*b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitString(c.text, c.delimiters, c.skipEmpty), c.pieces)
            << '"' << c.text << "\" at \"" << c.delimiters << "\" skip " << c.skipEmpty;
    }
}

TEST(FormattingTest, RecordFieldFallsBackToItsDefault) {
    std::vector<std::string> logs;
    engine::Log::setSink([&](engine::LogLevel, const std::string& text) { logs.push_back(text); });
    // Empty pieces are kept so that positions hold; skipping them would move -7 from index 3 to 2.
    const Pieces record = splitString("5**x*-7*12ab*99999999999", "*", false);
    EXPECT_EQ(recordField(record, 0, 1), 5);
    EXPECT_EQ(recordField(record, 1, 3), 3) << "an empty field";
    EXPECT_EQ(recordField(record, 3, 0), -7);
    EXPECT_EQ(recordField(record, 6, 4), 4) << "past the end, as in an older save";
    EXPECT_TRUE(logs.empty()) << "short or empty records are normal";

    // Text that is present but not a complete int gives the default and a log entry. Unlike
    // SavedConfig::parse, 12ab is not read as 12.
    EXPECT_EQ(recordField(record, 2, 8), 8);
    EXPECT_EQ(recordField(record, 4, 8), 8) << "trailing junk";
    EXPECT_EQ(recordField(record, 5, 8), 8) << "beyond int";
    EXPECT_EQ(logs.size(), 3u);
    EXPECT_EQ(recordField({}, 0, 2), 2);
    // The sink refers to the local vector, so it must be removed before the test returns.
    engine::Log::setSink(nullptr);
}

} // namespace
