#pragma once

#include "ui/HudBoosterButton.h"

// The HUD's give-up button, shown when the stock runs out. A tap opens, in this order of
// choice, the extra-cards offer, the confirm-quit popup (event items would be lost) or the
// quit popup.
class ItemGiveUpButton : public HudBoosterButton {
public:
    static constexpr int kTimelineEntry = 420;
    static constexpr int kExtraCardsOfferEntry = 2229;

    enum class Choice { ExtraCardsOffer, ConfirmQuit, Quit };
    static Choice choose(bool canOfferCards, bool hasItemsToLose);

    static ItemGiveUpButton* create();

    void bindNode(engine::Node* editorNode, engine::Node* parent);
    void refresh();
    void show();
    void hide();

protected:
    void onRelease() override;

private:
    engine::ui::Text* label_ = nullptr;
};
