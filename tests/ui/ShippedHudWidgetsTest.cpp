/*
 * Binds the HUD widgets to the real editor files and drives them through the scene, then tests the
 * start booster slot in depth. Widgets are created, bound to a loaded node and stepped with
 * frames(); the shared log list must stay empty throughout. The slot tests go through simulated
 * touches and read the outcome from static state: coins, inventory, the selection flags and a
 * count of store requests. Because that state outlives a test, the fixtures reset what they
 * change.
 */
#include "cardgame/LayerLevelStart.h"
#include "cardgame/LevelData.h"
#include "economy/ItemCoinCounter.h"
#include "economy/ItemInventory.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/scene/CSLoader.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "services/GameClock.h"
#include "services/UiNameTable.h"
#include "tests/cardgame/CardFixture.h"
#include "ui/ItemAddFiveButton.h"
#include "ui/ItemGiveUpButton.h"
#include "ui/ItemStarBar.h"
#include "ui/ItemStartBoosterSlot.h"
#include "ui/ItemStreakBar.h"
#include "ui/ItemUndoButton.h"
#include "ui/ItemWildButton.h"
#include "ui/NodeKeyCounter.h"

namespace {

// Every HUD widget bound to its shipped editor file finds all of its parts, and playing
// through them reports no missing asset (the fixture checks that at the end).
class ShippedHudWidgetsTest : public CardFixture {
protected:
    // The scores are static, so they would otherwise set the scale of the star bar in a later
    // test.
    void TearDown() override {
        LevelData::starScores.clear();
        CardFixture::TearDown();
    }
    // Resolves a name table entry to a path, loads it and puts it on the scene. The check is an
    // EXPECT because ASSERT macros return without a value and cannot be used in a function that
    // returns one; callers may therefore receive null.
    engine::Node* load(int entry) {
        engine::Node* node = engine::CSLoader::createNode(resourceName(entry));
        EXPECT_NE(node, nullptr) << resourceName(entry);
        if (node != nullptr) {
            scene_->addChild(node);
        }
        return node;
    }
};

TEST_F(ShippedHudWidgetsTest, EveryWidgetFindsItsParts) {
    ItemCoinCounter* coins = ItemCoinCounter::create();
    coins->bindNode(load(390), scene_);
    ASSERT_NE(coins->getLabel(), nullptr);
    EXPECT_EQ(coins->getLabel()->getString(), "5,000");

    ItemUndoButton* undo = ItemUndoButton::create();
    undo->bindNode(load(ItemUndoButton::kTimelineEntry), scene_);
    ItemWildButton* wild = ItemWildButton::create();
    wild->bindNode(load(ItemWildButton::kTimelineEntry), scene_);
    ItemAddFiveButton* five = ItemAddFiveButton::create();
    five->bindNode(load(ItemAddFiveButton::kTimelineEntry), scene_);
    // The list needs a single element type, hence the casts of the three buttons to their common
    // base.
    for (HudBoosterButton* button :
         {static_cast<HudBoosterButton*>(undo), static_cast<HudBoosterButton*>(wild),
          static_cast<HudBoosterButton*>(five)}) {
        EXPECT_NE(button->getButton(), nullptr);
        EXPECT_NE(button->getBadge(), nullptr);
        EXPECT_NE(button->getPricePanel(), nullptr);
        EXPECT_NE(button->getTimeline(), nullptr);
    }
    ItemGiveUpButton* giveUp = ItemGiveUpButton::create();
    giveUp->bindNode(load(ItemGiveUpButton::kTimelineEntry), scene_);
    EXPECT_NE(giveUp->getButton(), nullptr);
    // Finding the parts is not enough: showing and nudging start the animations, so an asset used
    // only there is asked for as well. The 120 frames give them two seconds.
    undo->show();
    five->show();
    giveUp->show();
    wild->nudge();
    frames(120);

    ItemStreakBar* streak = ItemStreakBar::create();
    streak->bindNode(load(ItemStreakBar::kTimelineEntry), scene_);
    for (int i = 0; i < StreakRun::kSlots; ++i) {
        EXPECT_NE(streak->getSlot(i), nullptr) << i;
    }
    EXPECT_NE(streak->getRewardPicture(), nullptr);
    streak->advance(0);
    streak->advance(5);
    frames(30);

    // The scores are set before binding because the marks are already placed when bindNode
    // returns: the first stands at 198 * 100 / 300 = 66.
    LevelData::starScores = {100, 200, 300};
    ItemStarBar* stars = ItemStarBar::create();
    stars->bindNode(load(ItemStarBar::kTimelineEntry), scene_);
    ASSERT_NE(stars->getBar(), nullptr);
    EXPECT_NE(stars->getMarker(), nullptr);
    EXPECT_EQ(stars->getStarMark(0)->getPositionX(), 66);
    ItemStarBar::addScore(300);
    // The bar climbs 20 % a second, so a full climb takes 300 frames; 330 leaves some to spare.
    frames(330);
    EXPECT_EQ(ItemStarBar::stars(), 3);

    NodeKeyCounter* keys = NodeKeyCounter::create();
    keys->bindNode(load(NodeKeyCounter::kTimelineEntry), scene_);
    keys->showKeys(true);
    keys->setCount(2);

    ItemStartBoosterSlot* slot = ItemStartBoosterSlot::create();
    slot->setKind(5);
    slot->bindNode(load(ItemStartBoosterSlot::kTimelineEntry), scene_);
    EXPECT_NE(slot->getButton(), nullptr);
    EXPECT_NE(slot->getPricePanel(), nullptr);
    EXPECT_NE(slot->getTimerPanel(), nullptr);
    // This one check covers every widget above, since the log has been collecting since the start
    // of the test.
    EXPECT_TRUE(logs_.empty()) << allLogs();
}

} // namespace

namespace {

// Adds a stopped clock, cleared selection flags and a counter of store requests. The flag for a
// booster kind is at index kind - 3, so kinds 3, 5 and 6 use 0, 2 and 3.
class StartBoosterSlotTest : public ShippedHudWidgetsTest {
protected:
    void SetUp() override {
        ShippedHudWidgetsTest::SetUp();
        // With the time fixed, a countdown shows an exact text however long the test itself takes.
        ASSERT_TRUE(engine::Clock::useFixed("2026-06-01 12:00:00"));
        for (bool& picked : LayerLevelStart::isSelect) {
            picked = false;
        }
        // The callback captures this, so TearDown must remove it before the fixture is destroyed;
        // a later notification would otherwise reach a dead object.
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref*) { ++storeAsks_; }, "show_coins_store");
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        engine::Clock::useSystem();
        for (bool& picked : LayerLevelStart::isSelect) {
            picked = false;
        }
        ShippedHudWidgetsTest::TearDown();
    }
    ItemStartBoosterSlot* bindSlot(int kind) {
        ItemStartBoosterSlot* slot = ItemStartBoosterSlot::create();
        slot->setKind(kind);
        slot->bindNode(load(ItemStartBoosterSlot::kTimelineEntry), scene_);
        return slot;
    }
    // Sends a real press and release at the button's centre instead of calling a handler, so a
    // disabled button gets the chance to refuse it.
    void tap(ItemStartBoosterSlot* slot) {
        const engine::Vec2 at = centreOf(slot->getButton());
        down(at);
        up(at);
    }
    static std::string priceText(ItemStartBoosterSlot* slot) {
        return slot->getPricePanel()->getChildByName<engine::ui::Text>("Text")->getString();
    }
    static void set(const std::string& key, int value) {
        engine::SettingsStore::getInstance()->setIntegerForKey(key, value);
    }

    int storeAsks_ = 0;
};

TEST_F(StartBoosterSlotTest, BuysWithCoinsWhenNoneIsOwnedThenToggles) {
    LevelData::setLevel(20);
    set("booster_count5", 0);
    ItemStartBoosterSlot* slot = bindSlot(5);
    EXPECT_TRUE(slot->getPricePanel()->isVisible());
    EXPECT_EQ(priceText(slot), "4000");
    // One tap both buys and selects: 5000 - 4000 leaves 1000 coins, the count goes from 0 to 1 and
    // the flag is set. The booster is used up only by consume.
    tap(slot);
    EXPECT_EQ(ItemCoinCounter::coins(), 1000);
    EXPECT_EQ(ItemInventory::count(5), 1);
    EXPECT_TRUE(LayerLevelStart::isSelect[2]);
    tap(slot);
    EXPECT_FALSE(LayerLevelStart::isSelect[2]) << "an owned booster toggles";
    ItemStartBoosterSlot::consume(5);
    EXPECT_EQ(ItemInventory::count(5), 0);
    // 1000 coins do not buy another: the store is asked for.
    tap(slot);
    // The refused purchase must leave coins and selection as they were; only the notification
    // tells that it was tried.
    EXPECT_EQ(storeAsks_, 1);
    EXPECT_FALSE(LayerLevelStart::isSelect[2]);
    EXPECT_EQ(ItemCoinCounter::coins(), 1000);
}

TEST_F(StartBoosterSlotTest, LockedAndTimedSlotsCannotBeTapped) {
    // Kind 6 is still locked at this level, so its button is disabled and the tap must not set
    // flag 3.
    LevelData::setLevel(17);
    ItemStartBoosterSlot* locked = bindSlot(6);
    EXPECT_FALSE(locked->getButton()->isEnabled());
    tap(locked);
    EXPECT_FALSE(LayerLevelStart::isSelect[3]);

    set("unlimitied_booster_end_time7", nowSeconds() + 90);
    // The end time is stored under number 7 although the slot is of kind 3. It must be written
    // before binding, because the countdown is read straight after: 90 seconds show as 01:30.
    ItemStartBoosterSlot* timed = bindSlot(3);
    EXPECT_TRUE(timed->getTimerPanel()->isVisible());
    EXPECT_EQ(timed->getTimerPanel()->getChildByName<engine::ui::Text>("Text")->getString(),
              "01:30");
    // Nobody tapped: binding a slot with time left selects the booster by itself, and the disabled
    // button keeps it selected.
    EXPECT_TRUE(LayerLevelStart::isSelect[0]);
    EXPECT_FALSE(timed->getButton()->isEnabled());
    // The timed booster is free: consume takes nothing.
    ItemStartBoosterSlot::consume(3);
    EXPECT_EQ(ItemInventory::count(3), 3);
}

} // namespace
