/*
 * Runs whole app launches against a fake host, a fixed clock and an in-memory settings store, then
 * checks the reported events, the saved settings, the first scene and the screen layout. Each
 * launch gets a fresh director while the store survives, so a test can launch several times and
 * play the same install on later days. The last test calls the report formatter directly and needs
 * none of this setup.
 */
#include "app/GameApplication.h"
#include "cardgame/LayerLevelComplete.h"
#include "cardgame/SceneGame.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/NativeCallbacks.h"
#include "engine/settings/SettingsStore.h"
#include "lobby/SceneLobby.h"
#include "services/Layout.h"
#include "services/Localization.h"
#include "services/Settings.h"
#include "tests/app/FakeJavaHost.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::pair<std::string, std::string>>;

class GameApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setSink([](engine::LogLevel, const std::string&) {});
        engine::SettingsStore::openInMemory();
        engine::HostBridge::setHost(&host);
        host.values = {{1, 0}, {3, 4}};
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        engine::NativeCallbacks::clear();
        // The host is a member of the fixture, so the bridge has to let go of it before the
        // fixture is destroyed.
        engine::HostBridge::setHost(nullptr);
        engine::SettingsStore::close();
        engine::Clock::useSystem();
        engine::Log::setSink(nullptr);
    }
    // One launch of the app at a local time; the director is fresh each time, the store kept.
    void launch(const char* localTime) {
        engine::Director::destroyInstance();
        ASSERT_TRUE(engine::Clock::useFixed(localTime));
        host.events.clear();
        GameApplication app;
        app.initGLContextAttrs();
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        // Borrowed from the director, which the next launch or TearDown destroys, so the pointer
        // is for checks made before that.
        runningScene = engine::Director::getInstance()->getRunningScene();
    }
    FakeJavaHost host;
    engine::Scene* runningScene = nullptr;
};

TEST_F(GameApplicationTest, FirstLaunchRecordsTheInstallAndReportsItInOrder) {
    launch("2026-12-31 10:07:00");
    const Events expected = {
        {"game_install", "lang@4#screen0"},
        {"a_test_card", "2"},
        {"game_start", "start_times@001#enter_days@000#enter_mons@ 0#max_level@0001#lang@4#ver@5"},
    };
    EXPECT_EQ(host.events, expected);
    EXPECT_TRUE(getBoolSetting("init", false));
    EXPECT_EQ(getIntSetting("versions", 1), 5);
    EXPECT_EQ(getIntSetting("a_test_card", 0), 2);
    EXPECT_EQ(languageIndex(), 4);
    EXPECT_NE(dynamic_cast<SceneGame*>(runningScene), nullptr);
}

TEST_F(GameApplicationTest, EvenMinuteGoesToGroupOne) {
    launch("2026-12-31 10:08:59");
    // Minute 8 is even and gives group 1, while the odd minute 7 of the test above gives 2. Index
    // 1 is the group event, right after the install event.
    EXPECT_EQ(host.events[1], std::make_pair(std::string("a_test_card"), std::string("1")));
    EXPECT_EQ(getIntSetting("a_test_card", 0), 1);
}

TEST_F(GameApplicationTest, LaterLaunchesReportDaysSinceInstall) {
    launch("2026-12-10 10:00:00");
    launch("2026-12-11 22:00:00"); // 1.5 days later, still on level 1
    const std::string value =
        "start_times@002#enter_days@001#enter_mons@ 0#max_level@0001#lang@4#ver@5";
    // 36 hours hold one whole day, so enter_days reads 001 while the event is named game_day2: the
    // install day counts as day 1.
    const Events expected = {{"game_start", value}, {"game_day2", value}};
    EXPECT_EQ(host.events, expected);

    launch("2026-12-16 12:00:00"); // day 6
    ASSERT_EQ(host.events.size(), 2u);
    EXPECT_EQ(host.events[1].first, "game_day7");

    launch("2026-12-09 09:59:59"); // more than a day before the install
    // The clock is 86401 seconds before the install, outside the reported window, so not even
    // game_start is sent.
    EXPECT_TRUE(host.events.empty());
}

TEST_F(GameApplicationTest, ReturningPlayerStartsInTheLobby) {
    setIntSetting("card_level", 12);
    setIntSetting("last_win_time", 853000000);
    launch("2026-12-31 10:00:00");
    EXPECT_NE(dynamic_cast<SceneLobby*>(runningScene), nullptr);
    EXPECT_EQ(SceneLobby::fromType, FromLaunch);
    EXPECT_EQ(LayerLevelComplete::lastWinTime, 853000000);
}

struct ScreenCase {
    std::optional<int> kind;
    bool wide;
    float designWidth;
};

TEST_F(GameApplicationTest, ScreenKindChoosesWideFlagAndDesignWidth) {
    const ScreenCase cases[] = {
        {0, false, 1280}, {1, true, 1440}, {2, true, 1280}, {std::nullopt, true, 1280}};
    for (const ScreenCase& c : cases) {
        // A new store makes every case a first launch; with the old one the install event checked
        // after the loop would be missing.
        engine::SettingsStore::openInMemory();
        host.hasValueMethod = c.kind.has_value();
        host.values[1] = c.kind.value_or(0);
        launch("2026-12-31 10:00:00");
        EXPECT_EQ(isWideScreen(), c.wide);
        const auto size = engine::Director::getInstance()->getWinSize();
        EXPECT_EQ(size.width, c.designWidth);
        EXPECT_EQ(size.height, 720);
        EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getResolutionPolicy(),
                  engine::ResolutionPolicy::ExactFit);
    }
    // Without the value method the install reads lang@-1#screen-1 and no language is taken.
    EXPECT_EQ(host.events[0].second, "lang@-1#screen-1");
    EXPECT_EQ(languageIndex(), 0);
}

TEST_F(GameApplicationTest, SystemLanguageOutsideTheTableIsNotTaken) {
    // The table has 30 languages, so 29 is the last valid index; the report still carries the raw
    // 30.
    host.values[3] = 30;
    launch("2026-12-31 10:00:00");
    EXPECT_EQ(languageIndex(), 0);
    EXPECT_EQ(host.events[0].second, "lang@30#screen0");
}

TEST(LaunchReport, WindowAndFormat) {
    // Less than a day before the install still counts as day 0; at exactly 86400 seconds before it
    // the report is empty.
    EXPECT_EQ(GameApplication::launchReport(3, -86399, 1, 0, 5),
              "start_times@003#enter_days@000#enter_mons@ 0#max_level@0001#lang@0#ver@5");
    EXPECT_EQ(GameApplication::launchReport(3, -86400, 1, 0, 5), "");
    // 31622399 is 366 days of 86400 seconds less one second, which gives 365 whole days; one
    // second more ends the window.
    EXPECT_EQ(GameApplication::launchReport(120, 31622399, 4600, 29, 5),
              "start_times@120#enter_days@365#enter_mons@12#max_level@4600#lang@29#ver@5");
    EXPECT_EQ(GameApplication::launchReport(3, 31622400, 1, 0, 5), "");
}

} // namespace
