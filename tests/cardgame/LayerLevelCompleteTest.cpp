/*
 * Plays the level-won popup in a live scene on a fixed clock and checks what it pays, reports,
 * shows and changes. A fixture test puts the level's results into static members and settings, has
 * win() build and refresh the popup, then steps frames and compares coins, texts, nodes, sounds
 * and host events. The statics outlive a test, so SetUp and TearDown put them back, and results
 * must be filled in before win(). Reveals are timed, so frame counts are chosen to fall just
 * before and just after a moment. The reward and pacing rules are also checked as plain tables
 * without a scene.
 */
#include "cardgame/LayerLevelComplete.h"

#include "cardgame/LayerCardTable.h"
#include "cardgame/LevelData.h"
#include "economy/ItemCoinCounter.h"
#include "economy/ItemInventory.h"
#include "engine/assets/FileUtils.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/SceneHelper.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/carrace/LayerCarRace.h"
#include "events/dreamdash/LayerDreamDash.h"
#include "events/dreamdash/LayerDreamDashWinTickets.h"
#include "events/jigsaw/LayerJigsaw.h"
#include "events/journey/LayerAsiaJourney.h"
#include "events/monopoly/LayerMonopoly.h"
#include "events/shelltower/LayerShellTower.h"
#include "lobby/SceneLobby.h"
#include "minigames/jackpot/LayerJackpotBoard.h"
#include "minigames/merge/LayerMergeEvent.h"
#include "minigames/pairs/LayerMagicPairEvent.h"
#include "minigames/pairs/NodeMagicPairTicketCounter.h"
#include "minigames/runner/LayerMonkeyRunEvent.h"
#include "minigames/runner/NodeMonkeyRunTicketCounter.h"
#include "offers/OfferEndTime.h"
#include "offers/magicalsale/LayerMagicalSale.h"
#include "offers/treasureexpress/LayerTreasureExpress.h"
#include "offers/treasureexpress/NodeTreasureExpressTicketCounter.h"
#include "offers/wishwheel/LayerWishWheel.h"
#include "offers/wishwheel/NodeWishWheelTicketCounter.h"
#include "services/GameClock.h"
#include "services/Localization.h"
#include "services/Settings.h"
#include "tests/app/FakeJavaHost.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/ItemStarBar.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Events = std::vector<std::pair<std::string, std::string>>;

// One frame in seconds: step(60) is one second of game time, so a moment at t seconds falls near
// frame t * 60.
constexpr float kFrame = 1.0f / 60.0f;

// The popup on the shipped scenes over a fixed calendar, after a won level whose results the
// test sets up.
class LayerLevelCompleteTest : public GameUiFixture {
protected:
    // The base fixture comes first, and the clock is fixed before nowSeconds() is read for the
    // start time. The statics below get known values because an earlier test in the same process
    // may have changed them.
    void SetUp() override {
        GameUiFixture::SetUp();
        UiNameTable::unscrambleOnce();
        // Two roots: the test's own folder and the shipped assets. One test below drops the
        // second, to make the popup work without its scene file.
        engine::FileUtils::getInstance()->setSearchPaths(
            {dir_.string(), std::string(MORVANE_BINARY_DIR) + "/assets"});
        // A failed ASSERT in SetUp keeps the test body from running, so no expectation is checked
        // against the real time.
        ASSERT_TRUE(engine::Clock::useFixed("2026-12-31 10:00:00"));
        loadStringTable();
        engine::HostBridge::setHost(&host_);
        // Counts the message instead of acting on it, so a popup that continued twice would show
        // up as 2.
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref*) { ++goToLevel_; }, "go_to_level");
        // The scores that earn one, two and three stars: 1500 gives 1, 2500 gives 2, and exactly
        // 3000 already gives 3.
        LevelData::starScores = {1000, 2000, 3000};
        ItemStarBar::score = 0;
        ItemStarBar::starsCount = 0;
        ItemStarBar::leftCardsCount = 0;
        dropEventCaches();
        LayerCardTable::streakCoinsCount = 0;
        // No time played yet; a test that needs a play time moves this start back.
        LayerCardTable::startTime = nowSeconds();
        LayerLevelComplete::continueCount = 0;
        LayerLevelComplete::lastWinTime = 0;
        SceneLobby::fromType = FromLaunch;
    }
    // Undoes SetUp before the base fixture goes. The observer captures this and the host is a
    // member, so neither may stay registered once the test object is destroyed.
    void TearDown() override {
        dropEventCaches();
        ItemStarBar::starsCount = 0;
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        engine::HostBridge::setHost(nullptr);
        engine::Clock::useSystem();
        LevelData::starScores.clear();
        GameUiFixture::TearDown();
    }
    // The events cache their end times and records: each test starts without.
    static void dropEventCaches() {
        // With -1 in place of a cached end time, the time that startEvent() stores in the settings
        // is the one that counts.
        LayerMonopoly::endTime = -1;
        LayerDreamDash::endTime = -1;
        LayerShellTower::endTime = -1;
        LayerJigsaw::endTime = -1;
        LayerJigsaw::configs.clear();
        LayerCarRace::endTime = -1;
        LayerCarRace::configs.clear();
        LayerAsiaJourney::endTime = -1;
        LayerAsiaJourney::configs.clear();
        LayerJackpotBoard::endTime = -1;
        LayerMergeEvent::endTime = -1;
        LayerMagicPairEvent::endTime = -1;
        LayerMonkeyRunEvent::endTime = -1;
        // Tokens picked up during a level. A win adds them to the event's tickets, so a leftover
        // here would shift the counts of a later test.
        NodeMagicPairTicketCounter::count = 0;
        NodeMonkeyRunTicketCounter::count = 0;
        NodeWishWheelTicketCounter::count = 0;
        NodeTreasureExpressTicketCounter::count = 0;
        LayerTreasureExpress::loadConfig();
        OfferEndTime::forgetAll();
    }
    // A run of an event: its end key, `left` seconds from now.
    static void startEvent(const char* key, int left) {
        // Writes the setting alone and leaves the event's cached end time untouched, so it has to
        // be called while that cache is still dropped, which means before the first win() of a
        // test.
        engine::SettingsStore::getInstance()->setDoubleForKey(
            key, static_cast<double>(nowSeconds()) + left);
    }
    // The clock moves before the loop runs, so code that reads the time within a frame sees the
    // same progress as code that is handed the frame's length.
    void step(int n) {
        for (int k = 0; k < n; ++k) {
            engine::Clock::advance(kFrame);
            engine::Director::getInstance()->mainLoop(kFrame);
        }
    }
    // The popup as the play layer adds it.
    LayerLevelComplete* win(int level) {
        // Stored before the popup is created, since the level is not passed to it: this setting is
        // how it learns which level was won.
        setIntSetting("card_level", level);
        LayerLevelComplete* popup = LayerLevelComplete::create();
        if (popup != nullptr) {
            scene_->addChild(popup, 3, "LayerLevelComplete");
            // Refreshed only once it is in the scene. If create() failed, both steps are skipped
            // and null goes back, which the callers catch with ASSERT_NE.
            popup->refresh();
        }
        return popup;
    }
    // Finds a node at any depth below root, where getChildByName looks at direct children: the
    // three-star light, for one, sits inside PanelInner and is found from the popup.
    template <class T> static T* find(engine::Node* root, const std::string& name) {
        return engine::SceneHelper::seekByName<T>(root, name);
    }
    // Reads a caption in either of two shapes: the named node is a Text itself, or it is a holder,
    // such as a button, with a child called "Text".
    static std::string textOf(engine::Node* root, const std::string& name) {
        engine::Node* node = engine::SceneHelper::seekNodeByName(root, name);
        auto* text = dynamic_cast<engine::ui::Text*>(node);
        if (text == nullptr && node != nullptr) {
            text = node->getChildByName<engine::ui::Text>("Text");
        }
        // A marker rather than an empty string, so a missing node can't be mistaken for a caption
        // that is there but blank.
        return text != nullptr ? text->getString() : "(none)";
    }
    // Counts exact matches of path and flag among the recorded plays, so a sound started with the
    // flag true is not included.
    std::size_t playsOf(const std::string& sound) const {
        return static_cast<std::size_t>(
            std::count(plays_.begin(), plays_.end(), Play{"resolution/" + sound + ".ogg", false}));
    }
    // A full press and release. The centre is worked out again for the release, in case the press
    // has moved or scaled the node.
    void tap(engine::Node* node) {
        down(centreOf(node));
        up(centreOf(node));
    }

    // Records analytics in events and other requests in sent. HostBridge holds a pointer to it,
    // hence the reset in TearDown.
    FakeJavaHost host_;
    int goToLevel_ = 0;
};

// Follows one win from opening to continue. The score of 2500 lies between the second and third
// threshold, so there are 2 stars; the 3 plays and the start 1300 s back feed the analytics.
TEST_F(LayerLevelCompleteTest, AWinPaysReportsRevealsAndContinuesOnce) {
    setIntSetting("level_play_times", 3);
    setIntSetting("a_test_card", 2);
    setIntSetting("last_win_time", 5000);
    ItemStarBar::score = 2500;
    ItemStarBar::leftCardsCount = 4;
    LayerCardTable::streakCoinsCount = 15;
    LayerCardTable::startTime = nowSeconds() - 1300;

    // Read before the win, because the level's coins are already in the balance when win()
    // returns, long before the animation ends.
    const int coins = ItemCoinCounter::coins();
    LayerLevelComplete* popup = win(7);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ItemCoinCounter::coins(), coins + 100) << "the streak coins were paid in play";
    // The old time must be saved in the static before the setting is overwritten with the present
    // one; in the opposite order the gap between two wins would come out as 0.
    EXPECT_EQ(LayerLevelComplete::lastWinTime, 5000) << "the win before this one";
    EXPECT_EQ(getIntSetting("last_win_time", 0), nowSeconds());
    // The win_ events pad the level to three digits, as in 007@4 for 4 cards left. The test-card
    // event has a form of its own: the plain level, the group and an r.
    EXPECT_EQ(host_.events, (Events{{"win_left_blcards0", "007@4"},
                                    {"win_stars0", "007@2"},
                                    {"win_score0", "007@2"},
                                    {"win_play_times0", "007@3"},
                                    {"win_play_how_long0", "007@2"},
                                    {"a_test_card", "7@2r"}}));
    // The 3 plays have gone out in win_play_times0, so the count starts over.
    EXPECT_EQ(getIntSetting("level_play_times", -1), 0);
    EXPECT_EQ(textOf(popup, "LevelReward"), "100");
    EXPECT_EQ(textOf(popup, "StreakCoins"), "15");
    // The board adds both parts, 100 + 15, while the balance above grew by 100 alone.
    EXPECT_EQ(textOf(popup, "TotalCoins"), "115");
    EXPECT_EQ(textOf(popup, "ButtonContinue"), "Continue");
    EXPECT_EQ(textOf(popup, "CaptionLevel"), "Level reward");
    EXPECT_EQ(playsOf("RoRestri_bad_module"), 1u);
    EXPECT_FALSE(find<engine::Node>(popup, "PerkBadge")->isVisible());
    EXPECT_EQ(LevelData::level(), 7) << "the level rises only on continue";

    // Two stars land about 2.58 s and 3.08 s after the popup opens; the third stays hidden.
    engine::Node* slots[3] = {find<engine::Node>(popup, "StarSlot1"),
                              find<engine::Node>(popup, "StarSlot2"),
                              find<engine::Node>(popup, "StarSlot3")};
    // The stars exist from the start and are merely hidden, so each slot can be checked before its
    // reveal.
    for (engine::Node* slot : slots) {
        ASSERT_NE(slot, nullptr);
        EXPECT_FALSE(slot->getChildByName("Star")->isVisible());
    }
    // 154 frames are 2.567 s, just short of the first reveal; two more make 2.6 s, just past it.
    step(154);
    EXPECT_FALSE(slots[0]->getChildByName("Star")->isVisible());
    step(2);
    EXPECT_TRUE(slots[0]->getChildByName("Star")->isVisible());
    EXPECT_FALSE(slots[1]->getChildByName("Star")->isVisible());
    EXPECT_EQ(playsOf("RoRestri_by_grey"), 0u) << "it lands 0.4 s later";
    // Brings the total to 180 frames, or 3.0 s: after the first landing near 2.98 s and before the
    // second star shows.
    step(180 - 156);
    EXPECT_EQ(playsOf("RoRestri_by_grey"), 1u);
    // At 240 frames, 4.0 s, the second star has landed, at about 3.48 s. A third landing would
    // have raised the count to 3.
    step(60);
    EXPECT_EQ(playsOf("RoRestri_by_grey"), 2u);
    EXPECT_EQ(slots[1]->getChildByName("Star")->getPosition(), engine::Vec2(60, 60));
    EXPECT_FALSE(slots[2]->getChildByName("Star")->isVisible());

    // Continue: one level up, the interstitial of the first continue of the run, the lobby
    // entered as after a win. The other button, pressed after it, does nothing more.
    auto* one = find<engine::ui::Button>(popup, "ButtonContinue");
    auto* zero = find<engine::ui::Button>(popup, "ButtonClose");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(zero, nullptr);
    // Drops the sounds of the reveal, so that the count below covers the tap alone.
    plays_.clear();
    tap(one);
    EXPECT_EQ(LevelData::level(), 8);
    // The new level is 8, the lowest one the bridge lets an ask through for, and no continue came
    // before in this run, so the ask goes out.
    EXPECT_EQ(host_.sent, std::vector<int>{3});
    EXPECT_EQ(LayerLevelComplete::continueCount, 1);
    EXPECT_EQ(SceneLobby::fromType, FromLevelWon);
    EXPECT_EQ(goToLevel_, 1);
    EXPECT_EQ(playsOf("RoRestri_dif_spoon"), 1u);
    EXPECT_FALSE(one->isEnabled());
    EXPECT_FALSE(zero->isEnabled());
    tap(zero);
    // A direct call goes past the disabled buttons, so here it is the popup's own once-only rule
    // that keeps the level at 8.
    popup->continueToLobby();
    EXPECT_EQ(LevelData::level(), 8);
    EXPECT_EQ(goToLevel_, 1);
    EXPECT_EQ(LayerLevelComplete::continueCount, 1);
    EXPECT_EQ(host_.sent.size(), 1u);
}

// The levels come in pairs around a limit: 499 still sends the win analytics and 500 doesn't, 19
// still sends the test-card event and 20 doesn't. Group 0 sends no test-card event even on a low
// level.
TEST_F(LayerLevelCompleteTest, WinAnalyticsByLevelAndTestGroup) {
    struct Case {
        int level;
        int group;
        std::vector<std::string> names; // in order
        std::string abValue;            // "" none
    };
    const std::vector<std::string> suffix9 = {"win_left_blcards9", "win_stars9", "win_score9",
                                              "win_play_times9", "win_play_how_long9"};
    const std::vector<std::string> suffix0 = {"win_left_blcards0", "win_stars0", "win_score0",
                                              "win_play_times0", "win_play_how_long0"};
    const Case cases[] = {
        {499, 2, suffix9, ""}, {500, 2, {}, ""},        {19, 2, suffix0, "19@2r"},
        {20, 2, suffix0, ""},  {3, 1, suffix0, "3@1r"}, {3, 0, suffix0, ""},
    };
    for (const Case& c : cases) {
        // The host keeps gathering across wins, so each case has to start from an empty list.
        host_.events.clear();
        setIntSetting("a_test_card", c.group);
        // Set anew in every pass; otherwise the zero checked at the end could be left over from
        // the pass before.
        setIntSetting("level_play_times", 2);
        LayerLevelComplete* popup = win(c.level);
        ASSERT_NE(popup, nullptr);
        std::vector<std::string> names;
        std::string ab;
        for (const auto& [name, value] : host_.events) {
            // Kept apart because only some cases send it. The remaining names must then match in
            // order and in number.
            if (name == "a_test_card") {
                ab = value;
            } else {
                names.push_back(name);
            }
        }
        EXPECT_EQ(names, c.names) << "level " << c.level;
        EXPECT_EQ(ab, c.abValue) << "level " << c.level << ", group " << c.group;
        EXPECT_EQ(getIntSetting("level_play_times", -1), 0) << "reset on every level";
        // Takes the popup off the scene so that the next case doesn't open on top of it.
        popup->removeFromParent();
    }
}

// The table fits a base of 100 coins plus 10 for every full 95 levels: 4600 / 95 gives 48, so 100
// + 480 = 580. The perk then adds its percentage and the result is cut to a whole number: level 95
// with perk 130 pays 110 * 2.3 = 253. With perk 110 the exact product is 231, yet the float result
// paid is 230.
TEST(LevelReward, PerkTableInSinglePrecision) {
    struct Case {
        int level;
        int perk;
        int coins;
    };
    // Where a double-precision computation differs, the float result is the one paid:
    // perk 5 on level 1 gives 104 (double: 105), perk 13 gives 113 (double: 112).
    const Case cases[] = {
        {1, 0, 100},    {95, 0, 110},   {190, 0, 120}, {4600, 0, 580}, {1, 20, 120},
        {1, 5, 104},    {1, 6, 105},    {1, 13, 113},  {1, 17, 116},   {1, 100, 200},
        {95, 110, 230}, {95, 130, 253}, {94, 50, 150}, {1, -5, 100},
    };
    // The table also holds the edges of the perk: -5 counts as no perk and pays 100, while 110 and
    // 130 show that it is not capped at 100.
    for (const Case& c : cases) {
        EXPECT_EQ(LayerLevelComplete::levelReward(c.level, c.perk), c.coins)
            << "level " << c.level << ", perk " << c.perk;
    }
}

// Below new level 50 an even number of earlier continues asks, so 0 and 2 do while 1 and 3 don't.
// From 50 on the count no longer matters, and 1 and 7 ask as well.
TEST(LevelReward, InterstitialPacing) {
    // (new level, continues before in this run) -> asked
    const std::tuple<int, int, bool> cases[] = {
        {31, 0, true}, {32, 1, false}, {33, 2, true},   {49, 3, false},
        {50, 1, true}, {50, 0, true},  {4600, 7, true},
    };
    for (const auto& [level, continues, asked] : cases) {
        EXPECT_EQ(LayerLevelComplete::asksInterstitial(level, continues), asked)
            << "level " << level << " after " << continues;
    }
    // Slots go down from y 655 in steps of 110, so slot 3 lies at 655 - 330 = 325. The flag
    // changes x alone, from 652 to 732.
    EXPECT_EQ(LayerLevelComplete::panelPosition(3, false), engine::Vec2(652, 325));
    EXPECT_EQ(LayerLevelComplete::panelPosition(0, true), engine::Vec2(732, 655));
}

// The level that counts is the new one. Winning 6 leads to 7, where the first continue asks but
// the bridge drops it. Winning 30 is the second continue and doesn't ask, 31 is the third and
// does, 48 is the fourth and doesn't. Winning 49 leads to 50; 50 is the sixth continue and would
// be skipped by the every-second rule, but asks because of its level.
TEST_F(LayerLevelCompleteTest, PacingOverAContinueRunWithTheBridgesGate) {
    // Below level 50 every second continue asks, from the first; the bridge drops the ask
    // below level 8; from new level 50 on every continue asks.
    const struct {
        int level;
        bool sent;
    } wins[] = {{6, false}, {30, false}, {31, true}, {48, false}, {49, true}, {50, true}};
    int continues = 0;
    for (const auto& w : wins) {
        // Only the requests of this continue may count, since the check below asks whether there
        // were any.
        host_.sent.clear();
        LayerLevelComplete* popup = win(w.level);
        ASSERT_NE(popup, nullptr);
        popup->continueToLobby();
        ++continues;
        EXPECT_EQ(!host_.sent.empty(), w.sent) << "continue on level " << w.level;
        // The count is static and carries over from one popup to the next, which is what makes the
        // every-second rule work across levels.
        EXPECT_EQ(LayerLevelComplete::continueCount, continues);
        popup->removeFromParent();
    }
}

TEST_F(LayerLevelCompleteTest, WithoutItsSceneThePopupStillPaysAndContinuesByItself) {
    // Leaves out the asset folder, so the popup's scene can't be found and it has no nodes or
    // buttons to work with.
    engine::FileUtils::getInstance()->setSearchPaths({dir_.string()});
    setIntSetting("level_play_times", 1);
    LayerLevelComplete* popup = win(12);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->totalCoins(), 100);
    // Five win events and no test-card event, as no group was set here.
    EXPECT_EQ(host_.events.size(), 5u);
    EXPECT_EQ(logsContaining("no continue button"), 1u);
    // With no button to press, the popup has to leave by itself within these 5 s, or the player
    // would be stuck on it. It must do so once, with the level raised by one.
    step(60 * 5);
    EXPECT_EQ(goToLevel_, 1);
    EXPECT_EQ(LevelData::level(), 13);
}

// Without an earlier win the answer is 0. After a win it is measured from the win before, not from
// the one just made, although the setting already holds the new time.
TEST_F(LayerLevelCompleteTest, SecondsSinceTheWinBefore) {
    EXPECT_EQ(LayerLevelComplete::secondsSinceLastWin(), 0);
    setIntSetting("last_win_time", nowSeconds() - 50000);
    LayerLevelComplete* popup = win(9);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LayerLevelComplete::secondsSinceLastWin(), 50000);
}

TEST_F(LayerLevelCompleteTest, RunningEventsGetTheirSharesAndPanelsInTheFixedOrder) {
    // Started in the reverse of the popup's order; the jigsaw is not running.
    startEvent("car_race_endtime", 80000);
    // Starts the race afresh, so the first win below brings the player to step 1 and the second to
    // step 2.
    LayerCarRace::reset();
    startEvent("asiajourney_endtime", 400000);
    startEvent("dream_endTime", 400000);
    startEvent("monopoly_endTime", 400000);
    startEvent("shell_endTime", 250000);
    setIntSetting("shell_ticket", 3);
    setIntSetting("monopoly_ticket", 5);
    // Ticket counts are noted before the win so that the checks measure what the win adds,
    // whatever the event started with.
    const int journeyTickets = LayerAsiaJourney::tickets();
    const int dashTickets = LayerDreamDash::tickets();
    ItemStarBar::score = 2500; // 2 stars

    LayerLevelComplete* popup = win(7);
    ASSERT_NE(popup, nullptr);
    const std::pair<const char*, float> column[] = {{"ShellWinTickets", 655},
                                                    {"MonopolyWinTickets", 545},
                                                    {"DreamDashWinTickets", 435},
                                                    {"AsiaJourneyWinTickets", 325}};
    // Slots are filled from the top, 110 apart, in the popup's own order, although the events were
    // started the other way round.
    for (const auto& [name, y] : column) {
        engine::Node* panel = popup->getChildByName(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->getPosition(), engine::Vec2(652, y)) << name;
        EXPECT_EQ(panel->getLocalZOrder(), 10) << name;
    }
    // Four panels for five running events: the car race takes its step below without showing a
    // panel.
    EXPECT_EQ(popup->panelCount(), 4);
    EXPECT_EQ(popup->getChildByName("JigsawWinTickets"), nullptr);
    EXPECT_EQ(LayerShellTower::tickets(), 4) << "one ticket a win";
    // 5 tickets and 2 stars make 7, while the shell tower gives one ticket however many stars
    // there are.
    EXPECT_EQ(getIntSetting("monopoly_ticket", 0), 7) << "the stars as tickets";
    EXPECT_EQ(LayerDreamDashWinTickets::starsWon, 2);
    EXPECT_EQ(LayerDreamDash::tickets(), dashTickets + 2);
    EXPECT_EQ(LayerAsiaJourney::tickets(), journeyTickets + 2);
    EXPECT_EQ(LayerCarRace::playerStep(), 1);
    // The results come after the win analytics and the level's coins.
    EXPECT_EQ(host_.events.front().first, "win_left_blcards0");
    // The first popup has to go before the second win, so that lookups by name meet a single set
    // of panels.
    popup->removeFromParent();

    // A full shell tower takes no ticket and leaves no gap in the column.
    setIntSetting("shell_ticket", 10);
    popup = win(8);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getChildByName("ShellWinTickets"), nullptr);
    EXPECT_EQ(LayerShellTower::tickets(), 10);
    ASSERT_NE(popup->getChildByName("MonopolyWinTickets"), nullptr);
    EXPECT_EQ(popup->getChildByName("MonopolyWinTickets")->getPosition(), engine::Vec2(652, 655));
    EXPECT_EQ(LayerCarRace::playerStep(), 2);

    // Each panel gets its light: the flash stands at the panel's height after
    // k * 0.2 + 0.7833 + 0.7 s.
    step(60);
    EXPECT_EQ(popup->getChildByName("PanelFlash"), nullptr);
    step(30);
    engine::Node* flash = popup->getChildByName("PanelFlash");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getPosition(), engine::Vec2(465, 655));
}

// These events take tokens collected in play or a share of the win. Jackpot starts at 4 so that
// this win's ticket makes the 5 a drop costs; the others start from counts that make a missing or
// doubled share visible, such as 10 + 3 = 13.
TEST_F(LayerLevelCompleteTest, TokenEventsTakeTheirTokensAndFiveJackpotTicketsMakeADrop) {
    const int64_t now = nowSeconds();
    LayerMagicalSale::setEndTime(now + 100000);
    LayerTreasureExpress::setEndTime(now + 50000);
    LayerWishWheel::setEndTime(now + 50000);
    // The collected tokens must be in the counters before win(), because the popup hands them over
    // while it is being set up.
    NodeWishWheelTicketCounter::count = 4;
    NodeTreasureExpressTicketCounter::count = 6;
    const int wishTickets = LayerWishWheel::tickets();
    const int expressTickets = LayerTreasureExpress::tickets();
    const int pending = LayerMagicalSale::pendingStars();
    ItemStarBar::score = 1500; // 1 star
    LayerMonkeyRunEvent::setEndTime(now + 100000);
    LayerMagicPairEvent::setEndTime(now + 100000);
    LayerJackpotBoard::setEndTime(now + 100000);
    setIntSetting(LayerJackpotBoard::kTicketKey, 4);
    setIntSetting(LayerMagicPairEvent::kTicketKey, 10);
    setIntSetting(LayerMonkeyRunEvent::kTicketKey, 20);
    NodeMagicPairTicketCounter::count = 3;
    NodeMonkeyRunTicketCounter::count = 2;
    const int drops = LayerJackpotBoard::freeDrops();

    LayerLevelComplete* popup = win(9);
    ASSERT_NE(popup, nullptr);
    const std::pair<const char*, float> column[] = {{"JackpotWinTickets", 655},
                                                    {"MagicPairWinTickets", 545},
                                                    {"MonkeyRunWinTickets", 435},
                                                    {"WishWheelWinTickets", 325},
                                                    {"TreasureExpressWinTickets", 215}};
    for (const auto& [name, y] : column) {
        engine::Node* panel = popup->getChildByName(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->getPosition().y, y) << name;
    }
    EXPECT_EQ(popup->getChildByName("MergeWinTickets"), nullptr) << "below level 23";
    EXPECT_EQ(LayerMagicPairEvent::tickets(), 13);
    EXPECT_EQ(LayerMonkeyRunEvent::tickets(), 22);
    EXPECT_EQ(LayerJackpotBoard::tickets(), 5);
    EXPECT_EQ(LayerWishWheel::tickets(), wishTickets + 4);
    EXPECT_EQ(LayerTreasureExpress::tickets(), expressTickets + 6);
    // The sale receives the single star as pending, and with no panel of its own it leaves the
    // panel count at 5.
    EXPECT_EQ(LayerMagicalSale::pendingStars(), pending + 1) << "the stars, without a panel";
    EXPECT_EQ(popup->panelCount(), 5);

    // The first panel's five tickets become a free drop (1 * 0.2 + 0.7833 + 0.9 s).
    step(112);
    EXPECT_EQ(LayerJackpotBoard::tickets(), 5);
    step(3);
    EXPECT_EQ(LayerJackpotBoard::tickets(), 0);
    EXPECT_EQ(LayerJackpotBoard::freeDrops(), drops + 1);
}

// Perk 20 turns the 100 coins of level 1 into 120, and 30 streak coins make the total 150. The
// coin bonus then pays that total once more, so the balance ends at 120 + 150 = 270 above its
// start.
TEST_F(LayerLevelCompleteTest, ThePerkRaisesTheRewardAndTheCoinBonusFliesTheTotalAgain) {
    ItemInventory::add(GameItemPerkCoins, 20);
    ItemInventory::addTimedSeconds(GameItemCoinBonus, 3600);
    LayerCardTable::streakCoinsCount = 30;
    ItemStarBar::score = 1500; // 1 star
    const int coins = ItemCoinCounter::coins();

    LayerLevelComplete* popup = win(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(popup, "LevelReward"), "120");
    EXPECT_TRUE(find<engine::Node>(popup, "PerkBadge")->isVisible());
    EXPECT_EQ(popup->totalCoins(), 150);
    EXPECT_EQ(ItemCoinCounter::coins(), coins + 120);

    // The first star brings the bonus: the total doubles on the board and flies again.
    step(160);
    EXPECT_NE(popup->getChildByName("CoinBonus"), nullptr);
    step(60);
    EXPECT_EQ(textOf(popup, "TotalCoins"), "300");
    // The board changes ahead of the balance: the text already says 300 while the extra 150 are
    // credited only as the flying coins arrive.
    EXPECT_LT(ItemCoinCounter::coins(), coins + 270) << "the coins are still in the air";
    step(120);
    EXPECT_EQ(ItemCoinCounter::coins(), coins + 270);
}

TEST_F(LayerLevelCompleteTest, BonusCoinsStillInTheAirAreLostWithTheirParent) {
    ItemInventory::addTimedSeconds(GameItemCoinBonus, 3600);
    ItemStarBar::score = 1500;
    setIntSetting("card_level", 1);
    // win() would hang the popup directly on the scene. A parent of its own lets the test remove
    // the popup and its flying coins together.
    engine::Node* root = engine::Node::create();
    scene_->addChild(root);
    LayerLevelComplete* popup = LayerLevelComplete::create();
    ASSERT_NE(popup, nullptr);
    root->addChild(popup, 3, "LayerLevelComplete");
    popup->refresh();
    // Taken after the level's 100 coins are in, so any later change could only come from the
    // bonus.
    const int paid = ItemCoinCounter::coins();
    step(160); // the bonus flight has started
    // The popup may be freed here, so its pointer isn't used again. The 4 s that follow give any
    // surviving flight time to pay.
    root->removeFromParent();
    step(240);
    EXPECT_EQ(ItemCoinCounter::coins(), paid);
}

// Two wins with the coin bonus active, at the two ends of the star range: the bonus and the light
// both depend on the stars, not on the win alone.
TEST_F(LayerLevelCompleteTest, StarsDecideTheLightAndWhetherTheBonusRuns) {
    ItemInventory::addTimedSeconds(GameItemCoinBonus, 3600);

    // No star: nothing is revealed and nothing doubles, the level's coins are paid.
    const int coins = ItemCoinCounter::coins();
    LayerLevelComplete* none = win(4);
    ASSERT_NE(none, nullptr);
    // Six seconds is well past the times at which the stars and the bonus act in the other tests,
    // so their absence isn't just a matter of waiting.
    step(60 * 6);
    EXPECT_EQ(ItemCoinCounter::coins(), coins + 100);
    EXPECT_EQ(textOf(none, "TotalCoins"), "100");
    EXPECT_EQ(none->getChildByName("CoinBonus"), nullptr);
    EXPECT_EQ(playsOf("RoRestri_by_grey"), 0u);
    EXPECT_EQ(find<engine::Node>(none, "light"), nullptr);
    none->removeFromParent();

    // Three stars: the looping light stands on the panel.
    ItemStarBar::score = 3000;
    LayerLevelComplete* three = win(5);
    ASSERT_NE(three, nullptr);
    engine::Node* light = find<engine::Node>(three, "light");
    ASSERT_NE(light, nullptr);
    // The position is relative to PanelInner, so it is only meaningful together with the parent
    // checked below.
    EXPECT_EQ(light->getPosition(), engine::Vec2(92, 364));
    EXPECT_EQ(light->getParent()->getName(), "PanelInner");
}

} // namespace
