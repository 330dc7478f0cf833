/*
 * Runs the button that leads out of a level when the player gives up. bindNode comes first and
 * leaves the button marked as hidden; show and hide then switch that mark and play the matching
 * stretch of the timeline. A release gathers the state of the offers and items, lets choose pick a
 * popup and adds it to the HUD parent.
 */
#include "ui/ItemGiveUpButton.h"

#include "cardgame/LayerConfirmQuitLevel.h"
#include "cardgame/LayerExtraCardsOffer.h"
#include "cardgame/LayerQuitLevel.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "services/Localization.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"

namespace {

constexpr int kButtonEntry = 422;
constexpr int kLabelRow = 16;

} // namespace

// Kept free of game state, so the order can be read from its two arguments: an available offer
// wins even when items would be lost, and choose(false, true) gives ConfirmQuit.
ItemGiveUpButton::Choice ItemGiveUpButton::choose(bool canOfferCards, bool hasItemsToLose) {
    if (canOfferCards) {
        return Choice::ExtraCardsOffer;
    }
    return hasItemsToLose ? Choice::ConfirmQuit : Choice::Quit;
}

ItemGiveUpButton* ItemGiveUpButton::create() {
    return engine::create<ItemGiveUpButton>();
}

void ItemGiveUpButton::bindNode(engine::Node* editorNode, engine::Node* parent) {
    if (!bindParts(editorNode, parent, kTimelineEntry, 0, kButtonEntry, "give-up button")) {
        return;
    }
    // labelOf accepts a null button, so a missing one only leaves the label null and refresh does
    // nothing.
    label_ = labelOf(button_);
    shown_ = false;
    refresh();
}

void ItemGiveUpButton::refresh() {
    if (label_ != nullptr) {
        setLocalizedText(label_, kLabelRow, 2);
    }
}

void ItemGiveUpButton::show() {
    if (shown_) {
        return;
    }
    shown_ = true;
    refresh();
    playStretch(0, 30);
}

void ItemGiveUpButton::hide() {
    // A button that is not shown must not play its exit stretch; this makes hide harmless when the
    // add-five button calls it at any time after a purchase.
    if (!shown_) {
        return;
    }
    shown_ = false;
    playStretch(50, 65);
}

void ItemGiveUpButton::onRelease() {
    playEffect("RoRestri_dif_spoon");
    const Choice choice =
        choose(LayerExtraCardsOffer::canOfferThree() || LayerExtraCardsOffer::canOfferFive(),
               LayerConfirmQuitLevel::hasItemsToLose());
    engine::Layer* popup = nullptr;
    std::string name;
    switch (choice) {
    case Choice::ExtraCardsOffer:
        popup = LayerExtraCardsOffer::create();
        name = resourceName(kExtraCardsOfferEntry);
        break;
    case Choice::ConfirmQuit:
        popup = LayerConfirmQuitLevel::create();
        name = "LayerConfirmQuitLevel";
        break;
    case Choice::Quit:
        playEffect("RoRestri_dif_spoon");
        popup = LayerQuitLevel::create();
        name = "LayerQuitLevel";
        break;
    }
    // The name is set before this test so that the warning can tell which popup failed.
    if (popup == nullptr) {
        engine::Log::warning("give-up button: the popup " + name + " is not available");
        return;
    }
    // `parent_` is set here: bindParts stores it before it attaches the touch listener that leads
    // to this method.
    parent_->addChild(popup, 0, name);
}
