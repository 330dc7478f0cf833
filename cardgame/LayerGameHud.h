#pragma once

#include "engine/nodes/Layer.h"

class ItemAddFiveButton;
class ItemGiveUpButton;
class ItemStarBar;
class ItemStreakBar;
class ItemUndoButton;
class ItemWildButton;
class NodeKeyCounter;

// The HUD layer of a card level. Its screen and the widgets it binds come with the game
// scene; until then the layer stands empty and every widget is missing, which the card
// table allows for.
class LayerGameHud : public engine::Layer {
public:
    static LayerGameHud* create();
    bool init() override;

    // A restart of the level ("restart_game"). Comes with the game scene.
    void reset();

    // The widgets, nullptr while they are not bound.
    NodeKeyCounter* keyCounter = nullptr;
    ItemUndoButton* undoButton = nullptr;
    ItemWildButton* wildButton = nullptr;
    ItemAddFiveButton* addFiveButton = nullptr;
    ItemStarBar* starBar = nullptr;
    ItemStreakBar* streakBar = nullptr;
    ItemGiveUpButton* giveUpButton = nullptr;
};
