#include "cardgame/SceneGame.h"

#include "engine/base/Create.h"

engine::Scene* SceneGame::createScene() {
    return engine::create<SceneGame>();
}

bool SceneGame::init() {
    return engine::Scene::init();
}
