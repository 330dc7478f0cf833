/*
 * Tests the end time that an offer keeps in memory over a stored double, and the parser for
 * configurations saved as numbers joined by asterisks. An end time is read from the store on first
 * use, replaced by set, and read again after forgetAll.
 */
#include "offers/OfferEndTime.h"
#include "offers/SavedConfig.h"

#include "OfferFixture.h"

#include <cmath>
#include <limits>

namespace {

class OfferEndTimeTest : public OfferFixture {};

TEST_F(OfferEndTimeTest, ReadsOnceAndEveryWriteKeepsTheValue) {
    OfferEndTime endTime("test_endtime", 100);
    const int now = nowSeconds();
    store()->setDoubleForKey("test_endtime", now + 50.0);
    EXPECT_EQ(endTime.secondsLeft(), 50);
    // A write behind its back is not seen: the value was read once.
    store()->setDoubleForKey("test_endtime", now + 80.0);
    EXPECT_EQ(endTime.secondsLeft(), 50);
    endTime.set(now + 90LL);
    EXPECT_EQ(endTime.secondsLeft(), 90);
    EXPECT_EQ(store()->getDoubleForKey("test_endtime"), now + 90.0);
    wait(30);
    EXPECT_EQ(endTime.secondsLeft(), 60);
    // Reading again from the store shows that set saved the new end and did not just keep it in
    // memory.
    OfferEndTime::forgetAll();
    EXPECT_EQ(endTime.end(), now + 90);
}

TEST_F(OfferEndTimeTest, WildStoredEndsAndSumsStayInRange) {
    OfferEndTime endTime("test_endtime", 100);
    const struct {
        double stored;
        int expected;
    } cases[] = {
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {1e300, std::numeric_limits<int>::max()},
        {-1e300, std::numeric_limits<int>::min()},
        {12345.9, 12345},
    };
    for (const auto& c : cases) {
        store()->setDoubleForKey("test_endtime", c.stored);
        // Without this the value kept from the previous row would answer for the new one.
        OfferEndTime::forgetAll();
        EXPECT_EQ(endTime.end(), c.expected) << c.stored;
    }
    EXPECT_EQ(logs_.size(), 4u);
    // The LL suffix makes the sum 64-bit; in plain int it would overflow before set could clamp
    // it.
    endTime.set(std::numeric_limits<int>::max() + 86400LL);
    EXPECT_EQ(endTime.end(), std::numeric_limits<int>::max());
    EXPECT_EQ(store()->getDoubleForKey("test_endtime"), std::numeric_limits<int>::max());
}

TEST(SavedConfigParse, PiecesKeepTheirPlace) {
    // An empty or unreadable piece becomes 0 in its own place, so later fields do not shift.
    // Leading digits are used (12abc gives 12), missing pieces are filled with 0, pieces past the
    // requested three are dropped, and numbers beyond int are clamped.
    struct Case {
        const char* text;
        std::vector<int> expected;
    } cases[] = {
        {"", {0, 0, 0}},
        {"10*1*8", {10, 1, 8}},
        {"10*1", {10, 1, 0}},
        {"5**7", {5, 0, 7}},
        {"x*-3*+4", {0, -3, 4}},
        {"12abc*2*3*4*5", {12, 2, 3}},
        {"99999999999*-99999999999*9999999999999999999999",
         {2147483647, -2147483647 - 1, 2147483647}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SavedConfig::parse(c.text, 3), c.expected) << c.text;
    }
    EXPECT_EQ(SavedConfig::join({10, -1, 0}), "10*-1*0");
}

} // namespace
