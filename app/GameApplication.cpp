/*
 * Runs the game's start and its pauses. At launch the host callbacks are registered first, then
 * the host is asked for screen kind and language, and the view, search paths, sprite sheet and
 * string table are set up before any scene exists. The launch counters live in the settings store:
 * a first launch writes its baseline there, and the report of every launch reads it back. Level 1
 * opens straight into play, any other level into the lobby. Going to the background stops
 * animation and sound, and coming back restarts both.
 */
#include "app/GameApplication.h"

#include "app/HostCallbacks.h"
#include "app/JavaBridge.h"
#include "cardgame/LayerLevelComplete.h"
#include "cardgame/LevelData.h"
#include "cardgame/SceneGame.h"
#include "engine/assets/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/effects/AudioEngine.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "lobby/SceneLobby.h"
#include "services/GameClock.h"
#include "services/Layout.h"
#include "services/Localization.h"
#include "services/Settings.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kFirstRunVersion = 5;
// Valid language indexes run from 0 to 29.
constexpr int kLanguages = 30;
constexpr const char* kSharedSheet = "RoRestri_wai_russian.plist";
constexpr const char* kSearchPaths[] = {"ouch_tag", "travel_common", "painter_arbitrary"};

} // namespace

GameApplication::~GameApplication() {
    engine::AudioEngine::pauseAll();
}

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    engine::GLView::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    registerHostCallbacks();

    const int screenKind = getJavaValue(HostValue::kScreenKind);
    const int systemLanguage = getJavaValue(HostValue::kSystemLanguage);
    setWideScreen(screenKind);
    setUpView(screenKind);

    auto* files = engine::FileUtils::getInstance();
    for (const char* path : kSearchPaths) {
        files->addSearchPath(path);
    }
    // The sheet is named without a folder, so the search paths have to be in place before it is
    // loaded.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSharedSheet);
    loadStringTable();

    // A missing counter reads as 0, so the first launch is stored and reported as 1.
    const int startTimes = getIntSetting("start_times", 0) + 1;
    setIntSetting("start_times", startTimes);
    // This has to come before reportLaunch, which reads the "versions" and "start_time" settings
    // written here; without them the report would measure from time 0.
    if (!getBoolSetting("init", false)) {
        recordFirstLaunch(systemLanguage, screenKind);
    }
    LayerLevelComplete::lastWinTime = getIntSetting("last_win_time", 0);
    reportLaunch(startTimes, systemLanguage);

    engine::Director* director = engine::Director::getInstance();
    if (LevelData::level() == 1) {
        director->runWithScene(SceneGame::createScene());
    } else {
        SceneLobby::fromType = FromLaunch;
        director->runWithScene(SceneLobby::createScene());
    }
    return true;
}

void GameApplication::setUpView(int screenKind) {
    engine::Director* director = engine::Director::getInstance();
    // A view that already exists is kept, and only its frame rate and design size are set again.
    if (!director->getOpenGLView()) {
        director->setOpenGLView(engine::GLView::create("morvane"));
    }
    director->setAnimationInterval(1.0 / 60.0);
    // ExactFit stretches the design area to fill the screen, so the width is picked near the
    // screen's shape: 1440 by 720 is 2:1, 1280 by 720 is 16:9.
    const float width = screenKind == 1 ? 1440.0f : 1280.0f;
    director->getOpenGLView()->setDesignResolutionSize(width, 720.0f,
                                                       engine::ResolutionPolicy::ExactFit);
}

void GameApplication::recordFirstLaunch(int systemLanguage, int screenKind) {
    // The flag keeps later launches out of here, so the install time and the test group are drawn
    // once and then stay fixed.
    setBoolSetting("init", true);
    setIntSetting("versions", kFirstRunVersion);
    setIntSetting("start_time", nowSeconds());
    // getJavaValue gives -1 when the host has no answer; that and any index from 30 up leave the
    // language setting untouched.
    if (systemLanguage >= 0 && systemLanguage < kLanguages) {
        setLanguageIndex(systemLanguage);
    }
    if (getIntSetting("versions", 1) >= 1) {
        char value[64];
        std::snprintf(value, sizeof value, "lang@%d#screen%d", systemLanguage, screenKind);
        logEvent("game_install", value);
    }
    // The minute of the first launch splits players into two groups: minute 7 is odd and gives
    // group 2, minute 8 gives group 1.
    const int group = localMinute() % 2 == 1 ? 2 : 1;
    setIntSetting("a_test_card", group);
    logEvent("a_test_card", group == 2 ? "2" : "1");
}

std::string GameApplication::launchReport(int startTimes, int sinceInstall, int level,
                                          int systemLanguage, int versions) {
    // Both ends are inclusive: 31622399 is one second short of 366 days. Division truncates toward
    // zero, so a negative time inside the window still counts as day 0.
    if (sinceInstall < -86399 || sinceInstall > 31622399) {
        return "";
    }
    char value[160];
    // Launch 3, 200000 seconds after the install, at level 12 with language 2 and version 5 gives
    // "start_times@003#enter_days@002#enter_mons@ 0#max_level@0012#lang@2#ver@5". A month counts
    // as 30 days.
    std::snprintf(value, sizeof value,
                  "start_times@%03d#enter_days@%03d#enter_mons@%2d#max_level@%04d#lang@%d#ver@%d",
                  startTimes, sinceInstall / 86400, sinceInstall / 2592000, level, systemLanguage,
                  versions);
    return value;
}

void GameApplication::reportLaunch(int startTimes, int systemLanguage) {
    const int versions = getIntSetting("versions", 1);
    if (versions < 1) {
        return;
    }
    // Game-clock values wrap in 32 bits; so does their difference.
    const int sinceInstall =
        static_cast<int>(static_cast<unsigned>(nowSeconds()) -
                         static_cast<unsigned>(getIntSetting("start_time", 0)));
    const std::string value =
        launchReport(startTimes, sinceInstall, LevelData::level(), systemLanguage, versions);
    if (value.empty()) {
        return;
    }
    logEvent("game_start", value.c_str());
    // Days count from the install second, not from midnight: day 2 is the span from 24 to 48
    // hours, day 7 from 144 to 168 hours. Each launch inside a span sends the event again, with
    // the same text as "game_start".
    if (sinceInstall >= 86400 && sinceInstall < 172800) {
        logEvent("game_day2", value.c_str());
    } else if (sinceInstall >= 518400 && sinceInstall < 604800) {
        logEvent("game_day7", value.c_str());
    }
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::pauseAll();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::resumeAll();
}
