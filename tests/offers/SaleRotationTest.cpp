/*
 * Tests the rotation that runs one of five sale packs at a time for 1800 seconds. Starting a sale
 * picks the pack with the lowest shown count, raises that count, saves the end time and allows one
 * automatic show. The stored end time then decides both the seconds left and when the next sale is
 * due.
 */
#include "offers/sales/SaleRotation.h"

#include "OfferFixture.h"

namespace {

class SaleRotationTest : public OfferFixture {
protected:
    // Needs five entries, one for each pack type from 0 to 4.
    void setShownTimes(std::vector<int> times) {
        for (int type = 0; type < 5; ++type) {
            store()->setIntegerForKey(SaleRotation::showTimesKey(type), times[type]);
        }
    }
};

TEST_F(SaleRotationTest, StartsPastLevel18WithTheLeastShownPack) {
    setLevel(18);
    EXPECT_FALSE(SaleRotation::startIfDue());
    EXPECT_FALSE(store()->hasKey("sales_endtime"));

    setLevel(19);
    store()->setIntegerForKey("sales_canshow", 1);
    ASSERT_TRUE(SaleRotation::startIfDue());
    EXPECT_EQ(SaleRotation::saleType(), 0);
    EXPECT_EQ(store()->getDoubleForKey("sales_endtime"), nowSeconds() + 1800.0);
    EXPECT_EQ(store()->getIntegerForKey("sales_show_times0"), 1);
    EXPECT_EQ(store()->getIntegerForKey("sales_canshow"), 0);
    EXPECT_EQ(SaleRotation::secondsLeft(), 1800);
    // Refused because a sale is running; reset, used below, picks a new pack regardless.
    EXPECT_FALSE(SaleRotation::startIfDue());

    // On a tie the lowest type wins: in 1, 0, 0, 1, 1 both 1 and 2 have zero shows, and 1 is
    // taken.
    const struct {
        std::vector<int> times;
        int type;
    } cases[] = {{{1, 1, 1, 1, 1}, 0}, {{1, 0, 0, 1, 1}, 1}, {{3, 2, 2, 2, 1}, 4}};
    for (const auto& c : cases) {
        setShownTimes(c.times);
        SaleRotation::reset();
        EXPECT_EQ(SaleRotation::saleType(), c.type);
        EXPECT_EQ(SaleRotation::shownTimes(c.type), c.times[c.type] + 1);
    }
}

TEST_F(SaleRotationTest, NextSaleADayAfterTheLastEnded) {
    setLevel(40);
    ASSERT_TRUE(SaleRotation::startIfDue());
    wait(1799);
    EXPECT_EQ(SaleRotation::secondsLeft(), 1);
    // The last second is exclusive: at the end itself the sale reads as -1, not 0.
    wait(1);
    EXPECT_EQ(SaleRotation::secondsLeft(), -1);
    // The day's rest counts from the end of the sale, not from its start, and is over at exactly
    // 86400 seconds.
    wait(86399);
    EXPECT_FALSE(SaleRotation::startIfDue());
    wait(1);
    EXPECT_TRUE(SaleRotation::startIfDue());
    EXPECT_EQ(SaleRotation::secondsLeft(), 1800);
    // Pack 0 was counted once by the first sale, so pack 1 is now the first with the fewest shows.
    EXPECT_EQ(SaleRotation::saleType(), 1);
}

TEST_F(SaleRotationTest, AnEndTooFarAheadReadsAsNoSaleAndStartsAFreshOne) {
    setLevel(40);
    // One second more than a sale can last, as after the clock was set back. Treating it as no
    // sale avoids a long wait for that end to pass.
    store()->setDoubleForKey("sales_endtime", nowSeconds() + 1801.0);
    EXPECT_EQ(SaleRotation::secondsLeft(), -1);
    EXPECT_TRUE(SaleRotation::startIfDue());
    EXPECT_EQ(SaleRotation::secondsLeft(), 1800);
}

TEST_F(SaleRotationTest, AutoShowsOncePerSaleAndNotWithoutPopups) {
    setLevel(40);
    EXPECT_FALSE(SaleRotation::wantsAutoShow());
    SaleRotation::startIfDue();
    EXPECT_TRUE(SaleRotation::wantsAutoShow());
    EXPECT_FALSE(SaleRotation::canAutoShow()); // the sale popups are not there yet
    SaleRotation::show();
    EXPECT_FALSE(SaleRotation::wantsAutoShow());
    SaleRotation::reset();
    EXPECT_TRUE(SaleRotation::wantsAutoShow());

    // Types 0 to 4 map to popup ids from 7 to 11; a type outside that range gives -1.
    const int popups[][2] = {{0, 7}, {4, 11}, {5, -1}, {-1, -1}};
    for (const auto& p : popups) {
        store()->setIntegerForKey("sales_type", p[0]);
        EXPECT_EQ(SaleRotation::salePopupId(), p[1]) << p[0];
    }
}

} // namespace
