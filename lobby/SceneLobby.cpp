/*
 * Creates the lobby scene, which adds nothing to the base scene's setup.
 */
#include "lobby/SceneLobby.h"

#include "engine/base/Create.h"

int SceneLobby::fromType = FromLaunch;

engine::Scene* SceneLobby::createScene() {
    return engine::create<SceneLobby>();
}

bool SceneLobby::init() {
    return engine::Scene::init();
}
