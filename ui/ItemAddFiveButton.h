#pragma once

#include "ui/HudBoosterButton.h"

// The HUD's five-more-cards button, shown when the stock runs out. A tap pays with an item
// or, without one, at the level's price for the purchases so far in this level, then deals
// five cards into the stock and hides itself and the give-up button.
class ItemAddFiveButton : public HudBoosterButton {
public:
    static constexpr int kTimelineEntry = 414;
    static constexpr int kCards = 5;

    static ItemAddFiveButton* create();

    void bindNode(engine::Node* editorNode, engine::Node* parent);
    void refresh();
    void show();
    void hide();

    int boughtCount() const { return bought_; }

protected:
    void onRelease() override;

private:
    int bought_ = 0;
};
