/*
 * Checks the rules the board events have in common: how a saved record is parsed and written, how
 * tickets and dice become a bar reading, and how a run's end time is set. The first two are tested
 * on their helper classes directly, the third through a table of function pointers that puts each
 * event through the same steps.
 */
#include "events/SavedRecord.h"
#include "events/TicketBar.h"
#include "tests/events/BoardEventFixture.h"

#include <climits>

namespace {

using BoardEventStore = BoardEventFixture;

// load() takes the least number of values wanted: shorter records are padded with zeros to 4,
// longer ones keep their extra values. A field that is no number, or is too large for an int,
// reads as 0 with one warning and keeps its position, while an empty field takes up no position,
// so in "1**-3" the -3 becomes the second value.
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
        // Emptied for each case, since the warning count is compared exactly.
        logs.clear();
        store()->setStringForKey("rec", c.text);
        EXPECT_EQ(SavedRecord::load("rec", 4), c.values) << c.text;
        EXPECT_EQ(logs.size(), c.warnings) << c.text;
    }
    // Three values are written as three fields; padding belongs to loading.
    SavedRecord::save("rec", {3, -1, 0});
    EXPECT_EQ(store()->getStringForKey("rec"), "3*-1*0");
}

// onBar is the remainder of tickets by perBar, and diceToCome adds dicePerBar for each full bar to
// the dice held. With 25 tickets, 12 to a bar and 3 dice a bar, 1 ticket is on the bar and 1 + 2 *
// 3 = 7 dice are to come. Negative tickets count as 0, and a sum too large for an int stops at
// INT_MAX.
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
    // From 11 to 13 tickets the bar fills at 12 and starts again at 1. Both 9 to 11 and no change
    // at all stay within one bar.
    EXPECT_TRUE(TicketBar::passesFullBar(bar.read(11, 0), bar.read(13, 0)));
    EXPECT_FALSE(TicketBar::passesFullBar(bar.read(9, 0), bar.read(11, 0)));
    EXPECT_FALSE(TicketBar::passesFullBar(bar.read(9, 0), bar.read(9, 0)));
}

} // namespace

namespace {

// The scheduler starts a board event's run with setEndTime: the key and the cache change
// together, so a cache read before the start does not hide the new run.
TEST_F(BoardEventStore, SetEndTimeWritesTheKeyAndTheCache) {
    struct Kind {
        const char* key;
        int (*secondsLeft)();
        void (*setEndTime)(int64_t);
    } kinds[] = {
        {"monopoly_endTime", LayerMonopoly::secondsLeft, LayerMonopoly::setEndTime},
        {"dream_endTime", LayerDreamDash::secondsLeft, LayerDreamDash::setEndTime},
        {"jigsaw_endtime", LayerJigsaw::secondsLeft, LayerJigsaw::setEndTime},
        {"shell_endTime", LayerShellTower::secondsLeft, LayerShellTower::setEndTime},
        {"car_race_endtime", LayerCarRace::secondsLeft, LayerCarRace::setEndTime},
        {"asiajourney_endtime", LayerAsiaJourney::secondsLeft, LayerAsiaJourney::setEndTime},
    };
    for (const Kind& k : kinds) {
        EXPECT_EQ(k.secondsLeft(), -1) << k.key; // no run yet, and now cached
        k.setEndTime(int64_t{nowSeconds()} + 100);
        EXPECT_EQ(k.secondsLeft(), 100) << k.key;
        EXPECT_EQ(store()->getDoubleForKey(k.key), nowSeconds() + 100.0) << k.key;
        // An end beyond the int range is stored as INT_MAX. The sum is made in 64 bits so that it
        // does not overflow before setEndTime sees it.
        k.setEndTime(int64_t{INT_MAX} + 86400);
        EXPECT_EQ(store()->getDoubleForKey(k.key), static_cast<double>(INT_MAX)) << k.key;
    }
}

} // namespace
