#pragma once

#include "engine/director/Application.h"

#include <string>

// The application delegate: the one object the platform creates when the library loads.
// Its launch hook prepares the view, the assets and the texts, keeps the launch counters,
// reports the launch to the host and runs the first scene.
class GameApplication : public engine::Application {
public:
    GameApplication() = default;
    ~GameApplication() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The "game_start" value text of a launch; empty when the launch lies outside the window
    // in which launches are reported (a day before the install to a game year after it).
    static std::string launchReport(int startTimes, int secondsSinceInstall, int level,
                                    int systemLanguage, int versions);

private:
    void setUpView(int screenKind);
    void recordFirstLaunch(int systemLanguage, int screenKind);
    void reportLaunch(int startTimes, int systemLanguage);
};
