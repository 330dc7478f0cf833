/*
 * Shows the wild-card count or price and, on a tap, takes the payment before it has the card table
 * play a wild card. The price is the same for each purchase in a level, so the button keeps no
 * count.
 */
#include "ui/ItemWildButton.h"

#include "cardgame/LayerCardTable.h"
#include "cardgame/LevelData.h"
#include "economy/GameItem.h"
#include "economy/ItemInventory.h"
#include "engine/base/Create.h"
#include "services/Sound.h"
#include "ui/BoosterPayment.h"

namespace {

constexpr int kButtonEntry = 33;
constexpr int kShownFrame = 25;

} // namespace

ItemWildButton* ItemWildButton::create() {
    return engine::create<ItemWildButton>();
}

void ItemWildButton::bindNode(engine::Node* editorNode, engine::Node* parent) {
    // Binds at frame 25, the frame on which show() ends, so the button starts out open without
    // playing.
    if (!bindParts(editorNode, parent, kTimelineEntry, kShownFrame, kButtonEntry, "wild button")) {
        return;
    }
    bindBoosterParts();
    if (glow_ != nullptr) {
        glow_->setVisible(false);
    }
    shown_ = true;
    refresh();
}

void ItemWildButton::refresh() {
    showCountOrPrice(ItemInventory::count(GameItemWildCard), LevelData::wildCost);
}

void ItemWildButton::show() {
    shown_ = true;
    refresh();
    playStretch(0, kShownFrame);
}

void ItemWildButton::nudge() {
    if (editorNode_ == nullptr || !editorNode_->isVisible()) {
        return;
    }
    playEffect("RoRestri_cai_classification");
    playStretch(50, 110);
}

void ItemWildButton::onRelease() {
    // An unpaid tap only redraws the count or price; no card is played.
    if (!isPaid(payForBooster(GameItemWildCard, LevelData::wildCost))) {
        refresh();
        return;
    }
    show();
    if (LayerCardTable* table = LayerCardTable::getInstance()) {
        // The table works in world space, so the button's position is converted before it is
        // handed over.
        table->playWildCard(editorNode_->convertToWorldSpaceAR(engine::Vec2(0, 0)));
    }
    refresh();
}
