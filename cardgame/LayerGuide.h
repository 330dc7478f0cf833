#pragma once

#include "engine/nodes/Layer.h"

class ItemStreakBar;
class NodeCard;

// The first-use tutorial overlay of a screen. The overlay and its steps come with the
// tutorial guide; the card table already offers its card guides at their moments, and
// every entry point shows nothing for now.
class LayerGuide : public engine::Layer {
public:
    // The guide created last.
    static LayerGuide* instance;

    // After the first stock card lands, with a playable card (level 1).
    void showLevel1Guide(NodeCard* card);
    // After a move that leaves nothing to play (level 2, once per run).
    void showLevel2Guide();
    // After the first stock card lands: the wheat, bomb, mole and magnet guides of levels
    // 23, 41, 81 and 601, each with its card.
    void tryLevel23Guide(NodeCard* card);
    void tryLevel41Guide(NodeCard* card);
    void tryLevel81Guide(NodeCard* card);
    void tryLevel601Guide(NodeCard* card);
    // A card carrying coins is uncovered (level 61).
    void tryLevel61Guide(NodeCard* card);
    // A mole catcher is uncovered (level 81).
    void tryLevel81SecondGuide(NodeCard* card);
    // A card has just turned to stone (level 501); true when it showed.
    bool tryLevel501Guide(NodeCard* card);
    // After the deal of level 3; true when it showed.
    bool tryStreakGuide(ItemStreakBar* streakBar);
    // A draw while a table card could have been played; true when it showed.
    bool tryMissGuide();
};
