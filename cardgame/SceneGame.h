#pragma once

#include "engine/nodes/Scene.h"

class LayerGameRoot;

// The scene of a card level: the background music, the level's root layer, the
// notifications of the level's popups and of the host, and a one-second tick that credits
// coin packs bought in the level. It is left for the lobby on "go_to_level".
//
// A level whose file cannot be read is not started: the scene then only tells the player
// and goes back to the lobby when the notice is closed; the current level stays.
class SceneGame : public engine::Scene {
public:
    // The notice shown when the level cannot be played is this scene's child of this name.
    static constexpr const char* kNoLevelNotice = "LayerNoLevel";

    static engine::Scene* createScene();
    bool init() override;
    ~SceneGame() override;

    void onShowCoinsStore();
    // Replaces the scene with the lobby (0.6 s fade), once.
    void onGoToLobby();
    // Adds the level-lost popup unless one is present or the level is being won.
    void onShowLose();
    void onVideoWatched();
    // A watched video of `requestType`: 3 gives three stock cards, 2 five, after closing the
    // extra-cards offer when it is open; any other type nothing.
    void rewardVideo(int requestType);
    void onTick(float dt);
    void creditBoughtCoins();

    // Whether a "show_lose" may add the level-lost popup now.
    static bool mayShowLose(bool winStarted, bool losePopupPresent);

    // The root layer, nullptr when the level could not be started.
    LayerGameRoot* getRoot() const { return root_; }

private:
    void tellLevelMissing();

    LayerGameRoot* root_ = nullptr;
    bool leaving_ = false;
};
