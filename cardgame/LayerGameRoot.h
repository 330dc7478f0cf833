#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Layer.h"

#include <string>

namespace engine {
class ActionTimeline;
class Sprite;
} // namespace engine

class LayerCardTable;
class LayerGameHud;

// The screen of one card level: its editor scene, the background picture, the play layer
// in the middle of the screen and the HUD over it, linked to each other.
class LayerGameRoot : public engine::Layer {
public:
    // UI-name entry of the root's editor scene.
    static constexpr int kSceneEntry = 1346;

    // Fails when the level cannot be played (its file is missing or unreadable): nothing of
    // the level is built then.
    static LayerGameRoot* create();
    bool init() override;

    // The background picture of a level: "low/palette_test.jpg" for the test group 2 below
    // level 10, else "low/palette" + (level / 10) mod 31 + ".jpg".
    static std::string backgroundFile(int level, int testGroup);

    int level = 1;
    engine::Sprite* background = nullptr;
    LayerCardTable* table = nullptr;
    LayerGameHud* hud = nullptr;
    engine::Node* editorRoot = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline;
};
