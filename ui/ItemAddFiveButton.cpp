/*
 * Runs the button that sells extra cards for the stock. bindNode must come first; after it show
 * and hide play their stretches of the timeline, and refresh brings the badge or price up to date.
 * A release goes through payForBooster, and only a paid one deals cards and hides the buttons.
 */
#include "ui/ItemAddFiveButton.h"

#include "cardgame/LayerCardTable.h"
#include "cardgame/LayerGameHud.h"
#include "cardgame/LevelData.h"
#include "economy/GameItem.h"
#include "economy/ItemInventory.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "services/Sound.h"
#include "ui/BoosterPayment.h"
#include "ui/ItemGiveUpButton.h"

namespace {

constexpr int kButtonEntry = 33;

} // namespace

ItemAddFiveButton* ItemAddFiveButton::create() {
    return engine::create<ItemAddFiveButton>();
}

void ItemAddFiveButton::bindNode(engine::Node* editorNode, engine::Node* parent) {
    if (!bindParts(editorNode, parent, kTimelineEntry, 0, kButtonEntry, "+5 button")) {
        return;
    }
    bindBoosterParts();
    if (glow_ != nullptr) {
        // Fades out and back in without end, half a second each way.
        glow_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeTo::create(0.5f, 0), engine::FadeTo::create(0.5f, 255))));
    }
    // The purchase count picks the price, so binding again starts over at the price for no
    // purchases.
    bought_ = 0;
    shown_ = false;
    refresh();
}

void ItemAddFiveButton::refresh() {
    showCountOrPrice(ItemInventory::count(GameItemFiveMoreCards),
                     LevelData::extraCardsCost(bought_));
}

void ItemAddFiveButton::show() {
    // Repeated calls do nothing, so the entry stretch does not restart while the button is already
    // out.
    if (shown_) {
        return;
    }
    shown_ = true;
    refresh();
    playStretch(0, 15);
}

void ItemAddFiveButton::hide() {
    if (!shown_) {
        return;
    }
    shown_ = false;
    playStretch(50, 65);
}

void ItemAddFiveButton::onRelease() {
    playEffect("RoRestri_dif_spoon");
    const BoosterPayment payment =
        payForBooster(GameItemFiveMoreCards, LevelData::extraCardsCost(bought_));
    // Only coins raise the count: after one purchase with coins and one with an item it is 1, and
    // the next price is extraCardsCost(1).
    if (payment == BoosterPayment::Coins) {
        ++bought_;
    }
    if (isPaid(payment)) {
        if (LayerCardTable* table = LayerCardTable::getInstance()) {
            table->addStockCards(kCards, 0);
        }
        if (auto* hud = dynamic_cast<LayerGameHud*>(parent_);
            hud != nullptr && hud->giveUpButton != nullptr) {
            hud->giveUpButton->hide();
        }
        hide();
    }
    // Runs after a refused payment too. After a paid one, the item count or the price may have
    // changed.
    refresh();
}
