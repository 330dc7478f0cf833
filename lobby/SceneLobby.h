#pragma once

#include "engine/nodes/Scene.h"

// How the lobby was entered.
enum EnterLevelFromType {
    FromLaunch = 0,
    FromLevelWon = 1,
    FromLevelLeft = 2,
    FromMiniGame = 3,
};

// The lobby. Its icon bars and popups come with the lobby itself; for now it stands empty.
class SceneLobby : public engine::Scene {
public:
    static int fromType;

    static engine::Scene* createScene();
    bool init() override;
};
