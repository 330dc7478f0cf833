#pragma once

#include "ui/HudBoosterButton.h"

// The HUD's wild-card button: a tap pays with an item or the level's wild-card price and
// plays a wild card onto the open pile. It binds shown.
class ItemWildButton : public HudBoosterButton {
public:
    static constexpr int kTimelineEntry = 408;

    static ItemWildButton* create();

    void bindNode(engine::Node* editorNode, engine::Node* parent);
    void refresh();
    void show();
    // Draws the eye to the button (the run is one card from its reward and nothing can be
    // played), while its node is visible.
    void nudge();

protected:
    void onRelease() override;
};
