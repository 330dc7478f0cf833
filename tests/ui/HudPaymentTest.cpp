/*
 * Checks how booster buttons are paid for: with an owned item first, then with coins, and
 * otherwise by asking for the coin store and taking nothing. The payment function is tested alone,
 * then through real buttons that are bound to a small scene and tapped. Items and coins live in
 * the settings store, which the base fixture opens afresh, while prices and the table lock are
 * statics that have to be put back by hand. A last test without the engine covers which popup
 * giving up leads to.
 */
#include "cardgame/LayerCardTable.h"
#include "cardgame/LayerConfirmQuitLevel.h"
#include "cardgame/LevelData.h"
#include "economy/ItemCoinCounter.h"
#include "economy/ItemInventory.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/CSLoader.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/merge/NodeMergeTicketCounter.h"
#include "minigames/runner/NodeMonkeyRunTicketCounter.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/BoosterPayment.h"
#include "ui/ItemAddFiveButton.h"
#include "ui/ItemGiveUpButton.h"
#include "ui/ItemUndoButton.h"
#include "ui/ItemWildButton.h"

namespace {

// A booster button: panel (3) > button (33) > glow (405); badge (406) and price panel
// (407) with their labels.
const char* const kButtonScene = R"({"version": 1, "root": {"type": "Node", "name": "b_root",
  "position": [1100, 300], "children": [
    {"type": "Node", "name": "b_panel", "children": [
      {"type": "Button", "name": "b_button", "size": [100, 100], "children": [
        {"type": "Sprite", "name": "b_glow"}]},
      {"type": "Node", "name": "b_badge", "children": [{"type": "Text", "name": "Text"}]},
      {"type": "Node", "name": "b_price", "children": [{"type": "Text", "name": "Text"}]}]}]},
  "timeline": {"duration": 110, "tracks": []}})";

class HudPaymentTest : public GameUiFixture {
protected:
    void SetUp() override {
        // Comes first because the names, files and scene used below need the base fixture's folder
        // and engine.
        GameUiFixture::SetUp();
        // Ids 408, 414 and 402 lead to the same scene file, so one layout serves the three kinds
        // of button tested here. Ids 33 and 404 both name its one button node.
        for (const auto& [id, name] :
             std::initializer_list<std::pair<int, const char*>>{{3, "b_panel"},
                                                                {33, "b_button"},
                                                                {405, "b_glow"},
                                                                {406, "b_badge"},
                                                                {407, "b_price"},
                                                                {408, "hud/button.csb"},
                                                                {414, "hud/button.csb"},
                                                                {402, "hud/button.csb"},
                                                                {404, "b_button"}}) {
            setUiName(id, name);
        }
        write("hud/button.csb", kButtonScene);
        write("resolution/RoRestri_dif_spoon.ogg", "");
        // Counts requests for the coin store. The observer captures the fixture, so TearDown
        // removes it before the fixture goes away.
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref*) { ++storeAsks_; }, "show_coins_store");
        // Buttons ignore touches while this is set, so the tests start unlocked; TearDown locks it
        // again.
        LayerCardTable::isForbid = false;
    }
    void TearDown() override {
        // These resets run before the base TearDown. Items and coins need none, because the
        // settings store is closed there.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        LayerCardTable::isForbid = true;
        LevelData::wildCost = 0;
        LevelData::bottomCardCost.clear();
        GameUiFixture::TearDown();
    }
    static void setCount(int kind, int n) {
        // The kind is part of the key, so kind 0 is stored under "booster_count0". The tests use 0
        // for the wild card, 1 for the five extra cards and 2 for undo.
        engine::SettingsStore::getInstance()->setIntegerForKey(
            "booster_count" + std::to_string(kind), n);
    }
    static void setCoins(int n) {
        engine::SettingsStore::getInstance()->setIntegerForKey("gold_count", n);
    }
    template <class T> T* bind() {
        engine::Node* node = engine::CSLoader::createNode("hud/button.csb");
        // The node joins the scene before binding, so touches can reach it and its centre converts
        // to the right design point. T has to offer create() and bindNode().
        scene_->addChild(node);
        T* button = T::create();
        button->bindNode(node, scene_);
        return button;
    }
    void tap(HudBoosterButton* button) {
        // Press and release use the same point, taken before the press can change the button.
        const engine::Vec2 at = centreOf(button->getButton());
        down(at);
        up(at);
    }
    static std::string priceText(HudBoosterButton* button) {
        // The search starts at the price panel because the badge has a label of the same name,
        // "Text".
        return button->getPricePanel()->getChildByName<engine::ui::Text>("Text")->getString();
    }

    int storeAsks_ = 0;
};

TEST_F(HudPaymentTest, PaysWithAnItemThenCoinsElseAsksForTheStore) {
    struct Case {
        int items;
        int coins;
        int price;
        BoosterPayment paid;
        int itemsAfter;
        int coinsAfter;
        int storeAsks;
    };
    // One item pays even when 9000 coins are there: 3 items become 2 and the coins stay. Without
    // items, 500 coins are just enough for a price of 500, while 499 are refused, stay untouched
    // and cause one store request.
    const Case cases[] = {
        {1, 0, 500, BoosterPayment::Item, 0, 0, 0},
        {3, 9000, 500, BoosterPayment::Item, 2, 9000, 0},
        {0, 500, 500, BoosterPayment::Coins, 0, 0, 0},
        {0, 9000, 500, BoosterPayment::Coins, 0, 8500, 0},
        {0, 499, 500, BoosterPayment::TooFewCoins, 0, 499, 1},
        {0, 0, 500, BoosterPayment::TooFewCoins, 0, 0, 1},
        // A broken negative price costs nothing and pays nothing.
        {0, 100, -50, BoosterPayment::Coins, 0, 100, 0},
    };
    for (const Case& c : cases) {
        setCount(0, c.items);
        setCoins(c.coins);
        // Reset per case, so the expected number of requests is 0 or 1 and not a running total.
        storeAsks_ = 0;
        EXPECT_EQ(payForBooster(0, c.price), c.paid) << c.items << " " << c.coins;
        EXPECT_EQ(ItemInventory::count(0), c.itemsAfter);
        EXPECT_EQ(ItemCoinCounter::coins(), c.coinsAfter);
        EXPECT_EQ(storeAsks_, c.storeAsks);
    }
}

TEST_F(HudPaymentTest, ButtonsIgnoreEveryTouchWhileTheTableIsLocked) {
    ItemWildButton* wild = bind<ItemWildButton>();
    // Locked after binding, which shows that the button looks at the lock when it is touched and
    // not when it is set up.
    LayerCardTable::isForbid = true;
    const engine::Vec2 at = centreOf(wild->getButton());
    down(at);
    EXPECT_EQ(wild->getButton()->getScale(), 1.0f) << "no press feedback";
    up(at);
    // Nothing was stored in this test, so 2 wild cards and 5000 coins are the amounts a fresh
    // store starts with. Both must be unchanged.
    EXPECT_EQ(ItemInventory::count(0), 2);
    EXPECT_EQ(ItemCoinCounter::coins(), 5000);
}

TEST_F(HudPaymentTest, WildButtonShowsCountOrPriceAndIsShortOfCoins) {
    // Set before binding, so the button can show the price as soon as the items run out.
    LevelData::wildCost = 6000;
    ItemWildButton* wild = bind<ItemWildButton>();
    EXPECT_TRUE(wild->getBadge()->isVisible());
    EXPECT_FALSE(wild->getPricePanel()->isVisible());
    // Two taps use up the two starting items without touching the coins; the price panel then
    // takes the place of the badge.
    tap(wild);
    tap(wild);
    EXPECT_EQ(ItemInventory::count(0), 0);
    EXPECT_FALSE(wild->getBadge()->isVisible());
    EXPECT_EQ(priceText(wild), "6,000");

    // 5000 coins do not buy a 6000-coin wild card: the store is asked for, nothing is taken.
    tap(wild);
    EXPECT_EQ(storeAsks_, 1);
    EXPECT_EQ(ItemCoinCounter::coins(), 5000);
    // Written straight to the store behind the button's back; the next tap must read it: 7000 -
    // 6000 = 1000.
    setCoins(7000);
    tap(wild);
    EXPECT_EQ(ItemCoinCounter::coins(), 1000);
}

TEST_F(HudPaymentTest, FiveMoreCardsClimbThePriceListPerPurchase) {
    LevelData::bottomCardCost = {100, 200, 300};
    // With no items in stock, each tap below has to be paid with coins.
    setCount(1, 0);
    ItemAddFiveButton* five = bind<ItemAddFiveButton>();
    EXPECT_EQ(priceText(five), "100");
    // From 5000 the prices taken are 100, 200, 300 and 300 again: once the list is used up, its
    // last price stays in force.
    for (int expected : {4900, 4700, 4400, 4100}) {
        // A purchase hides the button, so it is shown again before the next tap.
        five->show();
        tap(five);
        EXPECT_EQ(ItemCoinCounter::coins(), expected);
        EXPECT_FALSE(five->isShown()) << "a purchase hides the button";
    }
    EXPECT_EQ(five->boughtCount(), 4);
    EXPECT_EQ(priceText(five), "300");
    EXPECT_EQ(storeAsks_, 0);
}

TEST_F(HudPaymentTest, UndoTakesNothingWhileThereIsNothingToTakeBack) {
    LevelData::cancelCost = {100, 200, 300};
    // Without items, a tap that went through would show up in the coins: 5000 would drop to 4900.
    setCount(2, 0);
    ItemUndoButton* undo = bind<ItemUndoButton>();
    EXPECT_EQ(priceText(undo), "100");
    // No card table (or one that cannot undo): a tap neither pays nor asks for the store.
    tap(undo);
    EXPECT_EQ(ItemCoinCounter::coins(), 5000);
    EXPECT_EQ(undo->boughtCount(), 0);
    EXPECT_EQ(storeAsks_, 0);
    // TearDown does not reset this price list, so the test clears it itself.
    LevelData::cancelCost.clear();
}

} // namespace

namespace {

TEST(GiveUpChoiceTest, TheOfferFirstThenTheConfirmationThenTheQuitPopup) {
    using Choice = ItemGiveUpButton::Choice;
    // The first argument decides alone when it is true. The second matters only when there is no
    // offer, and then chooses between asking for confirmation and quitting at once.
    EXPECT_EQ(ItemGiveUpButton::choose(true, true), Choice::ExtraCardsOffer);
    EXPECT_EQ(ItemGiveUpButton::choose(true, false), Choice::ExtraCardsOffer);
    EXPECT_EQ(ItemGiveUpButton::choose(false, true), Choice::ConfirmQuit);
    EXPECT_EQ(ItemGiveUpButton::choose(false, false), Choice::Quit);

    // Relies on both counters being zero at the start, since no fixture resets them here.
    EXPECT_FALSE(LayerConfirmQuitLevel::hasItemsToLose());
    NodeMonkeyRunTicketCounter::count = 3;
    EXPECT_FALSE(LayerConfirmQuitLevel::hasItemsToLose()) << "the runner's tickets are kept";
    // A single merge ticket is enough to count as something to lose.
    NodeMergeTicketCounter::count = 1;
    EXPECT_TRUE(LayerConfirmQuitLevel::hasItemsToLose());
    // The counters are statics, so they are put back for the tests that follow.
    NodeMonkeyRunTicketCounter::count = 0;
    NodeMergeTicketCounter::count = 0;
}

} // namespace
