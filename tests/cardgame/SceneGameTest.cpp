/*
 * Runs the card game scene under the director and checks how the scene, its root layer, the table
 * and the HUD work together. A test stores the level number, lets the scene build itself from it,
 * then steps frames and drives the game through notifications, rewards or direct calls on the
 * table. Two plain tests cover static rules that need no scene. Clock, settings, host bridge and
 * ticket counts are global, so the fixture or the test that changes them puts them back or sets
 * them anew.
 */
#include "cardgame/SceneGame.h"

#include "cardgame/LayerCardTable.h"
#include "cardgame/LayerGameHud.h"
#include "cardgame/LayerGameRoot.h"
#include "cardgame/LevelData.h"
#include "cardgame/NodeCard.h"
#include "engine/assets/FileUtils.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/SceneHelper.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"
#include "lobby/SceneLobby.h"
#include "minigames/pairs/NodeMagicPairTicketCounter.h"
#include "minigames/runner/NodeMonkeyRunTicketCounter.h"
#include "offers/wishwheel/NodeWishWheelTicketCounter.h"
#include "services/Layout.h"
#include "services/Localization.h"
#include "services/Settings.h"
#include "tests/app/FakeJavaHost.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/ItemStarBar.h"
#include "ui/LayerNotice.h"
#include "ui/NodeKeyCounter.h"

#include <string>
#include <tuple>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game scene run by the director over the shipped tree, on a fixed calendar.
class SceneGameTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UiNameTable::unscrambleOnce();
        // The test's own directory comes first, so a level file written by a test is found ahead
        // of the shipped one with the same name.
        engine::FileUtils::getInstance()->setSearchPaths(
            {dir_.string(), std::string(MORVANE_BINARY_DIR) + "/assets"});
        ASSERT_TRUE(engine::Clock::useFixed("2026-12-31 10:00:00"));
        engine::Clock::useFixedProcessorClock(3);
        loadStringTable();
        engine::HostBridge::setHost(&host_);
        SceneLobby::fromType = FromLaunch;
    }
    void TearDown() override {
        // The host is a member of this fixture, so the bridge must let go of it before the fixture
        // is destroyed.
        engine::HostBridge::setHost(nullptr);
        engine::Clock::useSystem();
        GameUiFixture::TearDown();
    }
    // Clock and director advance by the same amount, so 60 steps are one second of both calendar
    // time and scene time.
    void step(int n) {
        for (int k = 0; k < n; ++k) {
            engine::Clock::advance(kFrame);
            engine::Director::getInstance()->mainLoop(kFrame);
        }
    }
    // The level setting must be written before the scene is created, because the scene takes its
    // level from there. The one frame lets the director switch to the new scene. A level that
    // cannot be read still gives a scene, but one whose root is null, so callers check both.
    SceneGame* start(int level) {
        setIntSetting("card_level", level);
        auto* scene = dynamic_cast<SceneGame*>(SceneGame::createScene());
        if (scene != nullptr) {
            engine::Director::getInstance()->replaceScene(scene);
            step(1);
        }
        return scene;
    }
    static bool runningIsLobby() {
        return dynamic_cast<SceneLobby*>(engine::Director::getInstance()->getRunningScene()) !=
               nullptr;
    }

    FakeJavaHost host_;
};

TEST(LayerGameRoot, BackgroundPictureByLevelAndTestGroup) {
    // The group 0 cases fit the level's tens modulo 31: 309 gives 30, and 320 gives 32, which
    // wraps to 1. Group 2 differs at level 9 but not at level 12.
    const std::tuple<int, int, std::string> cases[] = {
        {1, 0, "low/palette0.jpg"},     {9, 1, "low/palette0.jpg"},    {15, 0, "low/palette1.jpg"},
        {320, 0, "low/palette1.jpg"},   {309, 0, "low/palette30.jpg"}, {12, 2, "low/palette1.jpg"},
        {9, 2, "low/palette_test.jpg"},
    };
    for (const auto& [level, group, file] : cases) {
        EXPECT_EQ(LayerGameRoot::backgroundFile(level, group), file) << level << "/" << group;
    }
}

TEST(SceneGameRules, LoseIsShownOnlyWhenNoneIsUpAndTheLevelIsNotBeingWon) {
    // The first argument tells whether the win has started, the second whether a lose display is
    // already up; either one alone is enough to block it.
    EXPECT_TRUE(SceneGame::mayShowLose(false, false));
    EXPECT_FALSE(SceneGame::mayShowLose(false, true)) << "a second bomb in the same move";
    EXPECT_FALSE(SceneGame::mayShowLose(true, false)) << "the win sequence has started";
}

TEST_F(SceneGameTest, ALevelRunsInItsSceneWithRootTableAndHud) {
    SceneGame* scene = start(15);
    ASSERT_NE(scene, nullptr);
    LayerGameRoot* root = scene->getRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->table, nullptr);
    ASSERT_NE(root->hud, nullptr);
    EXPECT_EQ(LayerCardTable::getInstance(), root->table);
    EXPECT_EQ(root->table->hud, root->hud);
    EXPECT_EQ(root->table->getPosition(), engine::Vec2(640, 360));
    EXPECT_FLOAT_EQ(root->table->getScale(), 1.13f);
    EXPECT_EQ(root->table->getLocalZOrder(), 1);
    EXPECT_EQ(root->hud->getLocalZOrder(), 2);
    ASSERT_NE(root->background, nullptr);
    EXPECT_EQ(root->background->getPosition(), engine::Vec2(640, 360));
    EXPECT_EQ(root->hud->level, 15);
    LayerGameHud* widgets = root->hud;
    EXPECT_NE(widgets->coinCounter, nullptr);
    EXPECT_NE(widgets->keyCounter, nullptr);
    EXPECT_NE(widgets->starBar, nullptr);
    EXPECT_NE(widgets->undoButton, nullptr);
    EXPECT_NE(widgets->addFiveButton, nullptr);
    EXPECT_NE(widgets->giveUpButton, nullptr);
    EXPECT_NE(widgets->streakBar, nullptr);
    EXPECT_NE(widgets->wildButton, nullptr);
    // Table and HUD must hold the same button object, not two that look alike.
    EXPECT_EQ(root->table->undoButton, widgets->undoButton);
    EXPECT_EQ(ItemStarBar::getInstance(), widgets->starBar);
    EXPECT_EQ(logsContaining("missing "), 0u) << (logs_.empty() ? "" : logs_[0]);

    // The ticket counters stack by visibility: merge and wish wheel alone stand at the top.
    LayerGameHud* hud = root->hud;
    // Only counters 2 and 3 stay visible. Hidden ones take up no slot, so these two get the first
    // places, 75 apart: y 575 and then 500.
    for (std::size_t i = 0; i < hud->ticketNodes.size(); ++i) {
        ASSERT_NE(hud->ticketNodes[i], nullptr) << i;
        hud->ticketNodes[i]->setVisible(i == 2 || i == 3);
    }
    hud->layoutTicketCounters();
    EXPECT_EQ(hud->ticketNodes[2]->getPosition(), engine::Vec2(1220, 575));
    EXPECT_EQ(hud->ticketNodes[3]->getPosition(), engine::Vec2(1220, 500));

    // The lobby on "go_to_level", once however often it is posted.
    engine::NotificationCenter::getInstance()->postNotification("go_to_level");
    // Posted again before any frame runs, so the second request arrives while the first change of
    // scene is still pending.
    engine::NotificationCenter::getInstance()->postNotification("go_to_level");
    step(60);
    EXPECT_TRUE(runningIsLobby());
}

TEST_F(SceneGameTest, LevelsOneAndTwoHideTheStreakBarAndTheWildButton) {
    // Level 3 is included as the counterpart, to show that the bar and button are hidden by level
    // and not missing altogether.
    for (int level : {1, 2, 3}) {
        SceneGame* scene = start(level);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getRoot(), nullptr);
        LayerGameHud* hud = scene->getRoot()->hud;
        ASSERT_NE(hud->streakNode, nullptr);
        EXPECT_EQ(hud->streakNode->isVisible(), level == 3) << level;
        EXPECT_EQ(hud->wildNode->isVisible(), level == 3) << level;
    }
}

TEST_F(SceneGameTest, AWatchedVideoPaysItsCardsWithOrWithoutTheOffer) {
    SceneGame* scene = start(15);
    ASSERT_NE(scene, nullptr);
    LayerCardTable* table = scene->getRoot()->table;
    // Lets the deal run out, so that the stock size read next is a steady baseline.
    step(400);
    const std::size_t stock = table->stock.size();

    scene->rewardVideo(0);
    EXPECT_EQ(table->stock.size(), stock) << "other request types pay nothing here";

    // The offer has closed by itself meanwhile: the cards come all the same.
    scene->rewardVideo(3);
    EXPECT_EQ(table->stock.size(), stock + 3);

    // An open offer is closed first.
    engine::Node* offer = engine::Node::create();
    // A bare node is enough here, because the offer is looked up by its name.
    scene->getRoot()->hud->addChild(offer, 0, "LayerExtraCardsOffer");
    scene->rewardVideo(2);
    // Measured from the first baseline: 3 cards from request type 3 and 5 more from type 2 make 8.
    EXPECT_EQ(table->stock.size(), stock + 8);
    EXPECT_EQ(scene->getRoot()->hud->getChildByName("LayerExtraCardsOffer"), nullptr);
}

TEST_F(SceneGameTest, AnUnreadableLevelIsNotStartedAndThePlayerIsTold) {
    // Plain text in place of a scrambled level file makes the read fail.
    write(LevelData::fileName(7), "not a level");
    // Cleared so that the counts below cover this start alone: exactly one message, and it names
    // the level file.
    logs_.clear();
    SceneGame* scene = start(7);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getRoot(), nullptr);
    EXPECT_EQ(LayerCardTable::getInstance(), nullptr);
    EXPECT_EQ(logsContaining("voronoi7"), 1u);
    EXPECT_EQ(logs_.size(), 1u) << logs_.back();
    auto* notice = dynamic_cast<LayerNotice*>(scene->getChildByName(SceneGame::kNoLevelNotice));
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->getBodyText(), nullptr);
    EXPECT_NE(notice->getBodyText()->getString().find("This level"), std::string::npos);

    // The scene waits for the player, then leaves; the level stays the current one.
    step(180);
    EXPECT_FALSE(runningIsLobby());
    notice->close();
    step(120);
    EXPECT_TRUE(runningIsLobby());
    EXPECT_EQ(SceneLobby::fromType, FromLevelLeft);
    EXPECT_EQ(LevelData::level(), 7);
}

TEST_F(SceneGameTest, TheKeyCounterShowsKeysUntilTheLastDeskComes) {
    // Two desks of one uncovered card each, the smallest level in which desk 0 is not the last.
    std::string bytes = R"({"bottomNum": 3, "desk": [{"id": 1, "x": -100, "y": 0, "o": []}],
        "spare": {"desks": [{"desk": [{"id": 1, "x": 0, "y": 0, "o": []}]}]}})";
    // Scrambled in place, at the same length, because the reader expects level files in that form.
    LevelData::scramble(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    write(LevelData::fileName(40), bytes);
    SceneGame* scene = start(40);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getRoot(), nullptr);
    LayerCardTable* table = scene->getRoot()->table;
    engine::Node* keys = scene->getRoot()->hud->editorRoot->getChildByName("KeyNode");
    ASSERT_NE(keys, nullptr);
    engine::Node* placeholder = engine::SceneHelper::seekNodeByName(keys, "KeyPlaceholder");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(keys->isVisible()) << "a level of two desks";
    EXPECT_FALSE(placeholder->isVisible()) << "desk 0 carries keys";
    step(400);

    // A copy, so that taking cards off the table cannot disturb the loop over them.
    const LayerCardTable::CardList cards = table->tableCards;
    for (const auto& card : cards) {
        table->removeFromTable(card.get());
        card->removeFromParent();
    }
    // The cards were removed without being played, so the table has to be told that the desk is
    // empty. The 121 frames are just over two seconds, enough for the next desk to arrive.
    table->onDeskCleared();
    step(121);
    EXPECT_EQ(table->deskIndex, 1);
    EXPECT_TRUE(placeholder->isVisible()) << "the last desk has no keys";

    // A retry deals desk 0 again, and its keys show again.
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    step(2);
    EXPECT_EQ(table->deskIndex, 0);
    EXPECT_FALSE(placeholder->isVisible()) << "desk 0 carries keys again";
}

TEST_F(SceneGameTest, AWideScreenMovesTheTableAndThePanels) {
    // Wide layout is switched on only while the scene is built, and off again before the first
    // assertion, so a failing check cannot leave it on for later tests.
    setWideScreen(1);
    SceneGame* scene = start(15);
    setWideScreen(0);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getRoot(), nullptr);
    // The centre moves right by 80, from 640 to 720. The panel positions further down are relative
    // to the editor root, which has its own shift of 80.
    EXPECT_EQ(scene->getRoot()->table->getPosition(), engine::Vec2(720, 360));
    EXPECT_EQ(scene->getRoot()->background->getPosition(), engine::Vec2(720, 360));
    LayerGameHud* hud = scene->getRoot()->hud;
    EXPECT_FLOAT_EQ(hud->editorRoot->getPositionX(), 80);
    EXPECT_FLOAT_EQ(hud->editorRoot->getChildByName("PanelLeft")->getPositionX(), 80);
    EXPECT_FLOAT_EQ(hud->editorRoot->getChildByName("PanelRight")->getPositionX(), -80);
}

TEST_F(SceneGameTest, ARestartClearsTheLevelsTicketCountsButTheRunners) {
    SceneGame* scene = start(15);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getRoot(), nullptr);
    for (NodeTicketCounter* counter : scene->getRoot()->hud->ticketCounters()) {
        EXPECT_NE(counter, nullptr);
    }
    // Three different non-zero values, so a count that was cleared, kept or mixed up with another
    // can be told apart.
    NodeMagicPairTicketCounter::count = 3;
    NodeWishWheelTicketCounter::count = 4;
    NodeMonkeyRunTicketCounter::count = 2;
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    // Checked without stepping a frame: the counts are cleared while the notification is being
    // posted.
    EXPECT_EQ(NodeMagicPairTicketCounter::count, 0);
    EXPECT_EQ(NodeWishWheelTicketCounter::count, 0);
    EXPECT_EQ(NodeMonkeyRunTicketCounter::count, 2) << "the runner's count survives a restart";
    // The count is static and outlives the scene, so it is reset by hand for the tests that
    // follow.
    NodeMonkeyRunTicketCounter::count = 0;
}

} // namespace
