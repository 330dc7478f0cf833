/*
 * Shows the undo count or price, slides the button in and out, and pays for an undo on a tap.
 * bought_ sets the price both shown and charged, and bindNode() starts it again at 0.
 */
#include "ui/ItemUndoButton.h"

#include "cardgame/LayerCardTable.h"
#include "cardgame/LevelData.h"
#include "economy/GameItem.h"
#include "economy/ItemInventory.h"
#include "engine/base/Create.h"
#include "services/Sound.h"
#include "ui/BoosterPayment.h"

namespace {

constexpr int kButtonEntry = 404;

} // namespace

ItemUndoButton* ItemUndoButton::create() {
    return engine::create<ItemUndoButton>();
}

void ItemUndoButton::bindNode(engine::Node* editorNode, engine::Node* parent) {
    if (!bindParts(editorNode, parent, kTimelineEntry, 0, kButtonEntry, "undo button")) {
        return;
    }
    bindBoosterParts();
    if (glow_ != nullptr) {
        glow_->setVisible(false);
    }
    bought_ = 0;
    // Bound as hidden, so that the first show() is not skipped and plays its frames.
    shown_ = false;
    refresh();
}

void ItemUndoButton::refresh() {
    showCountOrPrice(ItemInventory::count(GameItemUndo), LevelData::undoCost(bought_));
}

void ItemUndoButton::show() {
    if (shown_) {
        return;
    }
    shown_ = true;
    refresh();
    playStretch(0, 15);
}

void ItemUndoButton::hide() {
    if (!shown_) {
        return;
    }
    shown_ = false;
    playStretch(50, 65);
}

void ItemUndoButton::onRelease() {
    playEffect("RoRestri_dif_spoon");
    LayerCardTable* table = LayerCardTable::getInstance();
    // Asked before the payment, so no item or coins are taken when there is nothing to undo.
    if (table == nullptr || !table->canUndo()) {
        return;
    }
    const BoosterPayment payment = payForBooster(GameItemUndo, LevelData::undoCost(bought_));
    if (payment == BoosterPayment::Coins) {
        // Only coin purchases move the price on: the first costs undoCost(0), the next
        // undoCost(1).
        ++bought_;
    }
    if (isPaid(payment)) {
        table->undo();
    }
    refresh();
}
