#pragma once

#include "engine/nodes/Scene.h"

// The scene of a card level. Its play layer and HUD come with the card table; for now the
// scene stands empty.
class SceneGame : public engine::Scene {
public:
    static engine::Scene* createScene();
    bool init() override;
};
