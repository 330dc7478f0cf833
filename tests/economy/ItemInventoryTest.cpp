/*
 * Tests how an item kind, a plain number, is routed to the place that keeps its amount: a counter
 * key, an end time, the coin balance, the lives or one of the event features. Adding and granting
 * share the routes up to kind 15, and above that granting does nothing. Most checks read the
 * settings keys directly besides calling the inventory, so a write to the wrong place is noticed
 * even when the count looks right. The rest covers clamping at both ends of the int range, unlock
 * levels and prices.
 */
#include "economy/ItemInventory.h"
#include "cardgame/LevelData.h"
#include "economy/ItemCoinCounter.h"
#include "economy/LivesStore.h"
#include "events/dreamdash/LayerDreamDash.h"
#include "events/journey/LayerAsiaJourney.h"
#include "events/monopoly/LayerMonopoly.h"
#include "minigames/jackpot/LayerJackpotBoard.h"
#include "tests/economy/EconomyFixture.h"

#include <climits>
#include <string>

namespace {

using Store = ItemInventory::Store;

class ItemInventoryTest : public EconomyFixture {
protected:
    void TearDown() override {
        // The price list is static and would otherwise carry over into the next test.
        LevelData::boosterCost.clear();
        EconomyFixture::TearDown();
    }
    static int plainKey(int kind) {
        // The default of -99 tells a key that was never written from a stored 0.
        return store()->getIntegerForKey("booster_count" + std::to_string(kind), -99);
    }
    static int endTime(int kind) {
        return store()->getIntegerForKey("unlimitied_booster_end_time" + std::to_string(kind), 0);
    }
};

TEST_F(ItemInventoryTest, RoutingTableOfAddingAndGranting) {
    struct Case {
        int kind;
        Store add;
        Store grant;
    };
    // The rows sit on both sides of each change of route, such as 6 and 7, 10 and 11 or 15 and 16.
    // A new kind needs a row here with both answers, since adding and granting may differ.
    const Case cases[] = {
        {-1, Store::None, Store::None},
        {0, Store::Plain, Store::Plain},
        {2, Store::Plain, Store::Plain},
        {6, Store::Plain, Store::Plain},
        {7, Store::Timed, Store::Timed},
        {10, Store::Timed, Store::Timed},
        {11, Store::Coins, Store::Coins},
        {12, Store::Plain, Store::Plain},
        {13, Store::UnlimitedLives, Store::UnlimitedLives},
        {14, Store::MonopolyDice, Store::MonopolyDice},
        {15, Store::Timed, Store::Timed},
        {16, Store::Plain, Store::None},
        {17, Store::Plain, Store::None},
        {18, Store::DashDice, Store::None},
        {19, Store::None, Store::None},
        {20, Store::JackpotDrops, Store::None},
        {21, Store::Plain, Store::None},
        {29, Store::Plain, Store::None},
        {30, Store::Plain, Store::None},
        {33, Store::Plain, Store::None},
        {34, Store::AllPerks, Store::None},
        {35, Store::Plain, Store::None},
        {36, Store::JourneyDice, Store::None},
        {37, Store::Plain, Store::None},
        {38, Store::Plain, Store::None},
        {39, Store::None, Store::None},
        {-7, Store::None, Store::None},
        {INT_MAX, Store::None, Store::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemInventory::addStore(c.kind), c.add) << "kind " << c.kind;
        EXPECT_EQ(ItemInventory::grantStore(c.kind), c.grant) << "kind " << c.kind;
    }
}

TEST_F(ItemInventoryTest, DiceAndDropsGoToTheirFeatures) {
    // The features keep their amounts outside the inventory, so the test compares against the
    // starting values instead of assuming 0.
    const int monopoly = LayerMonopoly::dice();
    const int dash = LayerDreamDash::dice();
    const int journey = LayerAsiaJourney::dice();
    const int drops = LayerJackpotBoard::freeDrops();
    ItemInventory::add(14, 4);
    ItemInventory::grant(14, 1);
    ItemInventory::add(18, 2);
    ItemInventory::add(20, 3);
    ItemInventory::add(36, 5);
    // Only the dice-board dice are granted; the others are paid by their features.
    ItemInventory::grant(18, 50);
    ItemInventory::grant(20, 50);
    ItemInventory::grant(36, 50);
    // 4 added and 1 granted make 5; for the other three only the added amounts count.
    EXPECT_EQ(LayerMonopoly::dice(), monopoly + 5);
    EXPECT_EQ(ItemInventory::count(14), LayerMonopoly::dice());
    EXPECT_EQ(LayerDreamDash::dice(), dash + 2);
    EXPECT_EQ(LayerJackpotBoard::freeDrops(), drops + 3);
    EXPECT_EQ(LayerAsiaJourney::dice(), journey + 5);
    // A counter key for these kinds would be a second copy of an amount that the feature already
    // holds.
    for (int kind : {14, 18, 20, 36}) {
        EXPECT_FALSE(store()->hasKey("booster_count" + std::to_string(kind))) << kind;
    }
}

TEST_F(ItemInventoryTest, FreshInstallCountsAndPlainCountsNeverBelowZero) {
    EXPECT_EQ(ItemInventory::count(0), 2);
    EXPECT_EQ(ItemInventory::count(1), 2);
    EXPECT_EQ(ItemInventory::count(2), 3);
    for (int kind = 3; kind <= 6; ++kind) {
        EXPECT_EQ(ItemInventory::count(kind), 3) << kind;
    }
    EXPECT_EQ(ItemInventory::count(12), 3);
    for (int kind = 30; kind <= 34; ++kind) {
        EXPECT_EQ(ItemInventory::count(kind), 0) << kind;
    }
    EXPECT_EQ(ItemInventory::count(11), 5000);
    ItemCoinCounter::addCoins(-1234);
    EXPECT_EQ(ItemInventory::count(11), ItemCoinCounter::coins());

    ItemInventory::add(2, -5);
    EXPECT_EQ(ItemInventory::count(2), 0);
    // 3 - 5 is clamped before it is stored, so the key itself holds 0 and not -2.
    EXPECT_EQ(plainKey(2), 0);
}

TEST_F(ItemInventoryTest, KindsOutsideTheTableWriteNoKeyAndCountNothing) {
    // Comparing the number of keys at the end also catches a write under some other name than the
    // one checked in the loop.
    const std::size_t keys = store()->size();
    for (int kind : {-1, 39, 40, -2, 1000, INT_MIN}) {
        ItemInventory::add(kind, 5);
        ItemInventory::grant(kind, 5);
        EXPECT_EQ(ItemInventory::count(kind), 0) << kind;
        EXPECT_FALSE(store()->hasKey("booster_count" + std::to_string(kind))) << kind;
    }
    // Kind 19 has no store of its own either.
    ItemInventory::add(19, 5);
    EXPECT_EQ(store()->size(), keys);
}

TEST_F(ItemInventoryTest, GrantingCreditsOnlyTheKindsUpToFifteen) {
    ItemInventory::grant(16, 5);
    ItemInventory::grant(30, 5);
    // -99 here means that the refused grant did not even create the key.
    EXPECT_EQ(plainKey(16), -99);
    EXPECT_EQ(plainKey(30), -99);
    ItemInventory::grant(0, 4);
    ItemInventory::grant(11, 100);
    // The fresh count of 2 plus 4 gives 6, and below it the starting 5000 coins plus 100 give
    // 5100.
    EXPECT_EQ(ItemInventory::count(0), 6);
    EXPECT_EQ(ItemCoinCounter::coins(), 5100);
}

TEST_F(ItemInventoryTest, AllPerksRaiseEachPerkAndPostEachChestOnce) {
    ItemInventory::add(34, 10);
    for (int kind = 30; kind <= 33; ++kind) {
        EXPECT_EQ(ItemInventory::count(kind), 10) << kind;
    }
    // Raising four perks one by one must not post once per perk, so each chest is refreshed a
    // single time.
    EXPECT_EQ(posts("refresh_level_chest"), 1);
    EXPECT_EQ(posts("refresh_star_chest"), 1);
}

TEST_F(ItemInventoryTest, TimedItemsExtendARunningEndOrStartAfreshFromNow) {
    const int now = nowSeconds();
    // Still 100 s to run: 15 minutes more leave 1000 s.
    store()->setIntegerForKey("unlimitied_booster_end_time7", now + 100);
    ItemInventory::add(7, 15);
    // The 100 s left plus 15 * 60 = 900 make 1000. Counting from now instead would lose the time
    // already owned.
    EXPECT_EQ(ItemInventory::timedSecondsLeft(7), 1000);
    // Start booster 3 reads the time of kind 7.
    EXPECT_EQ(ItemInventory::timedSecondsLeft(3), 1000);
    EXPECT_TRUE(ItemInventory::isTimedActive(3));

    // Expired long ago: exactly 15 minutes from now.
    store()->setIntegerForKey("unlimitied_booster_end_time8", now - 5000);
    ItemInventory::grant(8, 15);
    EXPECT_EQ(endTime(8), now + 900);
    // Start booster 4 reads kind 8, the same distance of 4 as between 3 and 7.
    EXPECT_EQ(ItemInventory::timedSecondsLeft(4), 900);

    // The clock now stands exactly on the end time, which already counts as over.
    engine::Clock::advance(900);
    EXPECT_FALSE(ItemInventory::isTimedActive(8));
    EXPECT_EQ(ItemInventory::timedSecondsLeft(8), 0);
    // A kind without an end time is not given one.
    ItemInventory::addTimedSeconds(2, 60);
    EXPECT_FALSE(store()->hasKey("unlimitied_booster_end_time2"));
}

TEST_F(ItemInventoryTest, UnlimitedLivesByGrantOrAddAreMinutes) {
    LivesStore::setLives(2);
    ItemInventory::grant(13, 30);
    // 30 minutes are 1800 s, and the second 30 extend the running time to 3600 s. Starting
    // unlimited lives also fills the 2 lives up to 5.
    EXPECT_EQ(LivesStore::unlimitedSecondsLeft(), 1800);
    EXPECT_EQ(LivesStore::lives(), 5);
    ItemInventory::add(13, 30);
    EXPECT_EQ(LivesStore::unlimitedSecondsLeft(), 3600);
}

TEST_F(ItemInventoryTest, HugeAmountsSaturateInsteadOfWrapping) {
    store()->setIntegerForKey("booster_count2", INT_MAX - 1);
    ItemInventory::add(2, 10);
    EXPECT_EQ(ItemInventory::count(2), INT_MAX);
    ItemInventory::add(2, INT_MIN);
    // The stored INT_MAX plus INT_MIN is -1, so the lower clamp applies after the upper one was
    // reached.
    EXPECT_EQ(ItemInventory::count(2), 0);

    // Minutes whose seconds pass the int range, and an end time near the top.
    ItemInventory::add(15, INT_MAX);
    // INT_MAX minutes times 60 does not fit an int, so the end time stops at the top. A wrapped
    // value could be negative and would read as expired.
    EXPECT_EQ(endTime(15), INT_MAX);
    ItemInventory::add(15, 10);
    EXPECT_EQ(endTime(15), INT_MAX);
    EXPECT_GT(ItemInventory::timedSecondsLeft(15), 0);

    store()->setIntegerForKey("unlimitied_live_end_time", INT_MAX - 5);
    LivesStore::addUnlimitedSeconds(3600);
    // The end is still ahead of the fixed clock, so the 3600 s are added to it; only 5 s fit below
    // INT_MAX and the rest is cut off.
    EXPECT_EQ(LivesStore::unlimitedEndTime(), INT_MAX);
    EXPECT_TRUE(LivesStore::hasUnlimited());
}

TEST_F(ItemInventoryTest, StartBoosterUnlockLevelsAndPrices) {
    LevelData::setLevel(17);
    EXPECT_FALSE(ItemInventory::isUnlocked(6));
    EXPECT_TRUE(ItemInventory::isUnlocked(5));
    LevelData::setLevel(18);
    // Kind 6 opens exactly at level 18, so 17 and 18 are the two sides of its limit.
    EXPECT_TRUE(ItemInventory::isUnlocked(6));
    LevelData::setLevel(4600);
    EXPECT_FALSE(ItemInventory::isUnlocked(2));
    // 0 stands for a kind without an unlock level. It must not be read as open from the start, as
    // the check at level 4600 shows.
    EXPECT_EQ(ItemInventory::unlockLevel(2), 0);

    LevelData::boosterCost = {10, 20, 30};
    // A list of three entries is ignored as a whole, even though it has a third entry that would
    // fit kind 5, and the built-in prices apply.
    EXPECT_EQ(ItemInventory::coinPrice(5), 4000);
    EXPECT_EQ(ItemInventory::coinPrice(3), 2500);
    LevelData::boosterCost = {10, 20, 30, 40};
    // With four entries the index is the kind minus 3, so kind 5 reads entry 2, which is 30, and
    // kind 6 reads entry 3, which is 40.
    EXPECT_EQ(ItemInventory::coinPrice(5), 30);
    EXPECT_EQ(ItemInventory::coinPrice(6), 40);
    EXPECT_EQ(ItemInventory::coinPrice(11), 0);
    LevelData::boosterCost = {10, -20, INT_MIN, 40};
    // Kind 4 reads the -20 and kind 5 the INT_MIN. Both become 0, since subtracting a negative
    // price would add coins.
    EXPECT_EQ(ItemInventory::coinPrice(4), 0) << "a negative price pays nothing out";
    EXPECT_EQ(ItemInventory::coinPrice(5), 0);
}

} // namespace
