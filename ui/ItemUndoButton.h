#pragma once

#include "ui/HudBoosterButton.h"

// The HUD's undo button. With an undo item a tap takes one; without, it buys the undo at
// the level's price for the undos bought so far in this level (the coin store is asked for
// when the balance is short). Nothing happens while the card table cannot undo.
class ItemUndoButton : public HudBoosterButton {
public:
    static constexpr int kTimelineEntry = 402;

    static ItemUndoButton* create();

    void bindNode(engine::Node* editorNode, engine::Node* parent);
    void refresh();
    // Shows the button when it is hidden; hides it when it is shown.
    void show();
    void hide();

    // Undos bought with coins since the button was bound.
    int boughtCount() const { return bought_; }

protected:
    void onRelease() override;

private:
    int bought_ = 0;
};
