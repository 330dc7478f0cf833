/*
 * Tests three timed sales and the level at which the free coins unlock. The magical and flower
 * sales pack their state into asterisk-separated strings, so several checks compare the whole
 * string or edit one field. In each sale wantsAutoShow weighs time and state, while canAutoShow
 * stays false even when a show is wanted, in line with create returning null.
 */
#include "offers/flowersale/LayerFlowerSale.h"
#include "offers/flowersale/LayerFlowerSaleComplete.h"
#include "offers/freecoins/LayerFreeCoins.h"
#include "offers/freecoins/LayerFreeCoinsReward.h"
#include "offers/magicalsale/LayerMagicalSale.h"
#include "offers/magicalsale/LayerMagicalSaleComplete.h"
#include "offers/wonderdeals/LayerWonderDeals.h"
#include "offers/wonderdeals/LayerWonderDealsComplete.h"

#include "OfferFixture.h"

#include "offers/SavedConfig.h"

#include <utility>

namespace {

// The magical sale, the flower sale and the wonder deals, and the free coins' unlock.
class TimedSalesTest : public OfferFixture {};

TEST_F(TimedSalesTest, MagicalSaleShowsWhenItsBarCanFill) {
    LayerMagicalSale::setPendingStars(2);
    LayerMagicalSale::reset();
    EXPECT_EQ(store()->getStringForKey("magical_sale_config"), "0*0*0*0");
    // A negative number of stars is read back as 0.
    LayerMagicalSale::setPendingStars(-3);
    EXPECT_EQ(LayerMagicalSale::pendingStars(), 0);

    // The second field holds the pending stars, but it does not decide alone: 2 are enough in
    // 1*2*1*1 and not in 2*2*1*0.
    const struct {
        const char* config;
        bool running, expected;
    } cases[] = {
        {"0*3*0*0", true, true},  {"1*2*1*1", true, true},   {"1*1*0*0", true, false},
        {"2*2*1*0", true, false}, {"0*3*0*0", false, false}, // over: nothing to sell
    };
    for (const auto& c : cases) {
        store()->setStringForKey("magical_sale_config", c.config);
        // The sale lasts at most two days, so an end 172801 seconds ahead counts as not running.
        // That is why 0*3*0*0 passes in the first row and fails in the last.
        LayerMagicalSale::setEndTime(nowSeconds() + (c.running ? 172800LL : 172801LL));
        EXPECT_EQ(LayerMagicalSale::wantsAutoShow(), c.expected) << c.config << c.running;
        EXPECT_FALSE(LayerMagicalSale::canAutoShow());
    }
    store()->setStringForKey("magical_sale_config", "1*2*1*1");
    LayerMagicalSale::markAutoShown();
    // The setter replaces the value, so the caller adds: 2 + 3 gives the 5 in the second field.
    // The last field went from 1 to 2 through markAutoShown.
    LayerMagicalSale::setPendingStars(LayerMagicalSale::pendingStars() + 3);
    EXPECT_EQ(store()->getStringForKey("magical_sale_config"), "1*5*1*2");
    EXPECT_EQ(LayerMagicalSale::create(), nullptr);
    EXPECT_EQ(LayerMagicalSaleComplete::create(), nullptr);
}

TEST_F(TimedSalesTest, FlowerSalePacksAndHourlyShows) {
    LayerFlowerSale::reset();
    EXPECT_EQ(store()->getStringForKey("flower_sale_config"), "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0");
    // Arguments are pack, slot and choice. These two are accepted; the three that follow are
    // refused, each with one warning.
    LayerFlowerSale::setSlotChoice(1, 2, 2);
    LayerFlowerSale::setSlotChoice(2, 3, 6);
    LayerFlowerSale::setSlotChoice(1, 0, 2); // slot 0 is the coins: not picked
    LayerFlowerSale::setSlotChoice(1, 3, 2); // packs 0 and 1 have two picks
    LayerFlowerSale::setSlotChoice(3, 1, 2);
    EXPECT_EQ(logs_.size(), 3u);
    using Reward = std::pair<GameItem, int>;
    EXPECT_EQ(LayerFlowerSale::slotReward(1, 0), (Reward{GameItemCoins, 80000}));
    EXPECT_EQ(LayerFlowerSale::slotReward(1, 2), (Reward{GameItemUndo, 3}));
    // A slot that can be picked but has no choice yet gives the same empty reward as a slot or
    // pack that does not exist.
    EXPECT_EQ(LayerFlowerSale::slotReward(1, 1), (Reward{GameItemNone, 0}));
    EXPECT_EQ(LayerFlowerSale::slotReward(2, 3), (Reward{GameItemColourWilds, 1}));
    EXPECT_EQ(LayerFlowerSale::slotReward(1, 3), (Reward{GameItemNone, 0}));
    EXPECT_EQ(LayerFlowerSale::slotReward(5, 0), (Reward{GameItemNone, 0}));
    LayerFlowerSale::addBoughtCount(2);
    LayerFlowerSale::addBoughtCount(7);
    EXPECT_EQ(LayerFlowerSale::boughtCount(2), 1);

    // A show is due when the whole hours left come down to 23 minus the shows so far. After one
    // second 86399 seconds are 23 whole hours; after one show it takes 22, reached an hour later.
    LayerFlowerSale::setEndTime(nowSeconds() + 86400LL);
    EXPECT_FALSE(LayerFlowerSale::wantsAutoShow()); // 24 whole hours left
    wait(1);
    EXPECT_TRUE(LayerFlowerSale::wantsAutoShow());
    LayerFlowerSale::markAutoShown();
    EXPECT_FALSE(LayerFlowerSale::wantsAutoShow());
    wait(3600);
    EXPECT_TRUE(LayerFlowerSale::wantsAutoShow());
    EXPECT_FALSE(LayerFlowerSale::canAutoShow());
    // Once over, "23 minus 23 shows" must not match the -1 of a finished sale.
    std::vector<int> config = SavedConfig::load("flower_sale_config", 13);
    // The last of the 13 fields counts the shows. With 23 of them the target is hour 0, and -1 /
    // 3600 is also 0 in integer division, so a finished sale has to be ruled out separately.
    config[12] = 23;
    SavedConfig::save("flower_sale_config", config);
    wait(86400);
    EXPECT_FALSE(LayerFlowerSale::wantsAutoShow());
    EXPECT_EQ(LayerFlowerSale::create(), nullptr);
    EXPECT_EQ(LayerFlowerSaleComplete::create(), nullptr);
}

TEST_F(TimedSalesTest, WonderDealsRestBetweenShows) {
    setLevel(32);
    EXPECT_FALSE(LayerWonderDeals::wantsAutoShow()); // not running
    LayerWonderDeals::setEndTime(nowSeconds() + 172800LL);
    EXPECT_TRUE(LayerWonderDeals::wantsAutoShow());
    setLevel(31);
    EXPECT_FALSE(LayerWonderDeals::wantsAutoShow());
    setLevel(32);
    LayerWonderDeals::markAutoShown();
    // The rest must be exceeded, not just reached: 1200 seconds is too early, 1201 is enough.
    wait(1200);
    EXPECT_FALSE(LayerWonderDeals::wantsAutoShow());
    wait(1);
    EXPECT_TRUE(LayerWonderDeals::wantsAutoShow());
    EXPECT_FALSE(LayerWonderDeals::canAutoShow());

    LayerWonderDeals::setDealBought(1);
    LayerWonderDeals::setDealBought(3);
    EXPECT_TRUE(LayerWonderDeals::isDealBought(1));
    // A reset clears the purchases but keeps the time of the last show, so a new run does not cut
    // the rest short.
    const int shown = LayerWonderDeals::showTime();
    LayerWonderDeals::reset();
    EXPECT_FALSE(LayerWonderDeals::isDealBought(1));
    EXPECT_EQ(LayerWonderDeals::showTime(), shown);
    EXPECT_EQ(LayerWonderDeals::create(), nullptr);
    EXPECT_EQ(LayerWonderDealsComplete::create(), nullptr);
}

TEST_F(TimedSalesTest, FreeCoinsOpenFromLevel31) {
    setLevel(30);
    EXPECT_FALSE(LayerFreeCoins::isUnlocked());
    setLevel(31);
    EXPECT_TRUE(LayerFreeCoins::isUnlocked());
    EXPECT_EQ(LayerFreeCoins::create(), nullptr);
    EXPECT_EQ(LayerFreeCoinsReward::create(), nullptr);
}

} // namespace
