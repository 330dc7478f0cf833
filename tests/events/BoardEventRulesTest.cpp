#include "events/BoardEventWindow.h"
#include "events/SavedRecord.h"
#include "events/TicketBar.h"
#include "tests/events/BoardEventFixture.h"

#include <climits>
#include <cmath>

namespace {

TEST(BoardEventWindow, SecondsLeftWithinTheWindowOnly) {
    struct Case {
        int end, now, window, left;
    } cases[] = {
        {1000, 400, 600, 600},         {1000, 401, 600, 599}, {1000, 399, 600, -1},
        {1000, 1000, 600, -1},         {1000, 1001, 600, -1}, {0, 853000000, 86400, -1},
        {INT_MAX, INT_MIN, 86400, -1}, // the difference does not fit an int
        {INT_MIN, INT_MAX, 86400, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardEventWindow::secondsLeft(c.end, c.now, c.window), c.left)
            << c.end << " " << c.now;
    }
    EXPECT_EQ(BoardEventWindow::after(INT_MAX - 5, 432000), INT_MAX);
}

TEST(BoardEventWindow, ShowGap) {
    EXPECT_TRUE(BoardEventWindow::showGapPassed(0, 5000, 720));
    EXPECT_FALSE(BoardEventWindow::showGapPassed(4280, 5000, 720));
    EXPECT_TRUE(BoardEventWindow::showGapPassed(4279, 5000, 720));
    EXPECT_FALSE(BoardEventWindow::showGapPassed(6000, 5000, 720)); // shown "later": clock back
    EXPECT_TRUE(BoardEventWindow::showGapPassed(INT_MIN, INT_MAX, 720));
}

using BoardEventStore = BoardEventFixture;

TEST_F(BoardEventStore, EndTimesReadAsWholeSecondsWhateverWasStored) {
    store()->setDoubleForKey("e1", 853200123.75);
    store()->setIntegerForKey("e2", 853200000);
    store()->setDoubleForKey("e3", 1e300);
    store()->setDoubleForKey("e4", -1e300);
    store()->setDoubleForKey("e5", std::nan(""));
    store()->setStringForKey("e6", "soon");
    EXPECT_EQ(BoardEventWindow::readEnd("e1"), 853200123);
    EXPECT_EQ(BoardEventWindow::readEnd("e2"), 853200000);
    EXPECT_EQ(BoardEventWindow::readEnd("e3"), INT_MAX);
    EXPECT_EQ(BoardEventWindow::readEnd("e4"), INT_MIN);
    EXPECT_EQ(BoardEventWindow::readEnd("e5"), 0);
    EXPECT_EQ(BoardEventWindow::readEnd("e6"), 0);
    EXPECT_EQ(BoardEventWindow::readEnd("absent"), 0);
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(BoardEventStore, SavedRecordsPadAndSkipWhatIsNotARecord) {
    struct Case {
        const char* text;
        std::vector<int> values;
        std::size_t warnings;
    } cases[] = {
        {"", {0, 0, 0, 0}, 0},       {"7", {0, 0, 0, 0}, 0}, // one field is no record
        {"7*8", {7, 8, 0, 0}, 0},    {"1*2*3*4*5", {1, 2, 3, 4, 5}, 0},
        {"1**-3", {1, -3, 0, 0}, 0}, // empty fields are skipped
        {"1*x*3", {1, 0, 3, 0}, 1},  {"1*99999999999", {1, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        logs.clear();
        store()->setStringForKey("rec", c.text);
        EXPECT_EQ(SavedRecord::load("rec", 4), c.values) << c.text;
        EXPECT_EQ(logs.size(), c.warnings) << c.text;
    }
    SavedRecord::save("rec", {3, -1, 0});
    EXPECT_EQ(store()->getStringForKey("rec"), "3*-1*0");
}

TEST(TicketBar, CountsTheBarBeingFilledAndTheDiceToCome) {
    struct Case {
        int perBar, dicePerBar, tickets, dice;
        int onBar;
        float percent;
        int diceToCome;
    } cases[] = {
        {12, 3, 25, 1, 1, 100.0f / 12, 7},   {12, 3, 12, 0, 0, 0.0f, 3},
        {12, 3, 11, 2, 11, 1100.0f / 12, 2}, {10, 2, 23, 0, 3, 30.0f, 4},
        {12, 3, -5, 1, 0, 0.0f, 1},          {12, 3, INT_MAX, INT_MAX, 7, 700.0f / 12, INT_MAX},
    };
    for (const Case& c : cases) {
        const TicketBarReading r = TicketBar(c.perBar, c.dicePerBar).read(c.tickets, c.dice);
        EXPECT_EQ(r.onBar, c.onBar) << c.tickets;
        EXPECT_FLOAT_EQ(r.percent, c.percent) << c.tickets;
        EXPECT_EQ(r.diceToCome, c.diceToCome) << c.tickets;
    }
    const TicketBar bar(12, 3);
    EXPECT_TRUE(TicketBar::passesFullBar(bar.read(11, 0), bar.read(13, 0)));
    EXPECT_FALSE(TicketBar::passesFullBar(bar.read(9, 0), bar.read(11, 0)));
    EXPECT_FALSE(TicketBar::passesFullBar(bar.read(9, 0), bar.read(9, 0)));
}

} // namespace
