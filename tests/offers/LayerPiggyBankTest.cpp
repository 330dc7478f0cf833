/*
 * Tests the piggy bank's timed windows, its coin balance and the rule for showing itself. Asking
 * for the seconds left is more than a read: from level 25 it can open a window and clear the
 * coins, show count and bought flag. Tests that set those values by hand must therefore open the
 * window first.
 */
#include "offers/piggybank/LayerPiggyBank.h"
#include "offers/piggybank/LayerPiggyBankOpen.h"
#include "offers/piggybank/LayerPiggyCoinsSaved.h"

#include "OfferFixture.h"

#include "engine/events/NotificationCenter.h"

#include <climits>

namespace {

class LayerPiggyBankTest : public OfferFixture {};

TEST_F(LayerPiggyBankTest, WindowsOpenFromLevel25AndRestAsLong) {
    setLevel(24);
    // Below level 25 nothing is started, so no end time may appear in the store.
    EXPECT_EQ(LayerPiggyBank::secondsLeft(), -1);
    EXPECT_FALSE(store()->hasKey("piggy_endtime"));

    setLevel(25);
    store()->setIntegerForKey("piggy_coins", 1234);
    store()->setIntegerForKey("piggy_show", 3);
    store()->setIntegerForKey("piggy_buy", 1);
    // This call opens the window, 518400 s or six days, and wipes the leftovers planted above.
    EXPECT_EQ(LayerPiggyBank::secondsLeft(), 518400);
    EXPECT_EQ(LayerPiggyBank::count(), 0);
    EXPECT_EQ(store()->getIntegerForKey("piggy_show"), 0);
    EXPECT_FALSE(LayerPiggyBank::isBought());
    EXPECT_EQ(store()->getDoubleForKey("piggy_endtime"), nowSeconds() + 518400.0);

    wait(518400);
    EXPECT_EQ(LayerPiggyBank::secondsLeft(), -1);
    // Set during the rest, so the flag's disappearance at the end shows that the new window
    // cleared it.
    LayerPiggyBank::setBought();
    wait(518399);
    EXPECT_EQ(LayerPiggyBank::secondsLeft(), -1); // ended 518399 s ago: still resting
    wait(1);
    EXPECT_EQ(LayerPiggyBank::secondsLeft(), 518400); // the new window empties the bank
    EXPECT_FALSE(LayerPiggyBank::isBought());
}

// The rule is a pure function of end and now. A future end gives the seconds left, a past one
// gives -1 until 518400 s have gone by, and 0 or an end too far ahead asks for a new window.
TEST_F(LayerPiggyBankTest, WindowRule) {
    const int64_t now = 800000000;
    const struct {
        int64_t end;
        int expected;
    } cases[] = {
        {0, LayerPiggyBank::kStartWindow},
        {now + 1, 1},
        {now + 518400, 518400},
        {now + 518401, LayerPiggyBank::kStartWindow}, // the clock was set back
        {now, -1},
        {now - 518399, -1},
        {now - 518400, LayerPiggyBank::kStartWindow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayerPiggyBank::windowState(c.end, now), c.expected) << c.end - now;
    }
}

TEST_F(LayerPiggyBankTest, CoinsStayWithinTheBank) {
    int posts = 0;
    // The callback holds a reference to the local posts, so the observer must be removed before
    // this test returns.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [&posts](engine::Ref*) { ++posts; }, "piggy_count_change");
    LayerPiggyBank::addCoins(3500);
    EXPECT_EQ(LayerPiggyBank::count(), 3500);
    LayerPiggyBank::addCoins(-5000);
    EXPECT_EQ(LayerPiggyBank::count(), 0);
    store()->setIntegerForKey("piggy_coins", 64000);
    LayerPiggyBank::addCoins(3999);
    EXPECT_EQ(store()->getIntegerForKey("piggy_coins"), 67999); // stored uncapped
    EXPECT_EQ(LayerPiggyBank::count(), 65000);                  // read capped
    store()->setIntegerForKey("piggy_coins", INT_MAX - 5);
    // A plain sum would overflow to a negative number; the stored value has to stay positive.
    LayerPiggyBank::addCoins(INT_MAX);
    EXPECT_EQ(LayerPiggyBank::count(), 65000);
    EXPECT_GT(store()->getIntegerForKey("piggy_coins"), 0);
    // One post for each of the four addCoins() calls, the one that emptied the bank included.
    // Direct store writes post nothing.
    EXPECT_EQ(posts, 4);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);

    for (int i = 0; i < 50; ++i) {
        const int saved = LayerPiggyCoinsSaved::drawSavedCoins();
        EXPECT_GE(saved, 3000);
        EXPECT_LE(saved, 3999);
    }
}

TEST_F(LayerPiggyBankTest, AutoShowsUpToFourTimesAWindow) {
    setLevel(30);
    ASSERT_EQ(LayerPiggyBank::secondsLeft(), 518400);
    // Each earlier showing raises the bar: at 1 it takes 40000 coins and no purchase, at 2 a full
    // bank of 65000, at 3 no purchase and the window's last day (86399 s left here). At 4 nothing
    // helps.
    const struct {
        int show, coins;
        bool bought;
        int waited;
        bool expected;
    } cases[] = {
        {0, 0, false, 0, true},
        {0, 0, true, 0, true},
        {1, 39999, false, 0, false},
        {1, 40000, false, 0, true},
        {1, 40000, true, 0, false},
        {2, 64999, false, 0, false},
        {2, 65000, false, 0, true},
        {3, 0, false, 0, false},
        {3, 0, false, 518400 - 86399, true},
        {3, 0, true, 518400 - 86399, false},
        {4, 65000, false, 518400 - 86399, false},
        {0, 0, false, 518400, false}, // the window is over
    };
    const int start = nowSeconds();
    for (const auto& c : cases) {
        store()->setIntegerForKey("piggy_show", c.show);
        store()->setIntegerForKey("piggy_coins", c.coins);
        store()->setIntegerForKey("piggy_buy", c.bought ? 1 : 0);
        // Waits for the difference to the row's time, so rows must stay sorted by waited; an
        // earlier time would need a negative wait.
        wait(start + c.waited - nowSeconds());
        EXPECT_EQ(LayerPiggyBank::wantsAutoShow(), c.expected)
            << c.show << " " << c.coins << " " << c.bought << " " << c.waited;
        EXPECT_FALSE(LayerPiggyBank::canAutoShow()); // no popup to open yet
    }
    store()->setIntegerForKey("piggy_show", 2);
    LayerPiggyBank::markAutoShown();
    EXPECT_EQ(store()->getIntegerForKey("piggy_show"), 3);
    EXPECT_EQ(LayerPiggyBank::create(), nullptr);
    EXPECT_EQ(LayerPiggyBankOpen::create(), nullptr);
    EXPECT_EQ(LayerPiggyCoinsSaved::create(), nullptr);
}

} // namespace
