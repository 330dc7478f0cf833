/*
 * Draws one start booster from the inventory and turns taps into picks and purchases. bindNode()
 * looks up the parts by name and hooks the button, and refresh() then gives them one of four
 * looks: locked, timed, picked or unpicked. A finished tap runs from onButtonTouch() to
 * onRelease(), which changes the pick, coins or count and calls refresh() again. The pick is not
 * held in the slot but in LayerLevelStart::isSelect, at the kind minus GameItemRemoveThree. The
 * kind has to be set before bindNode(), since the picture is chosen there.
 */
#include "ui/ItemStartBoosterSlot.h"

#include "cardgame/LayerLevelStart.h"
#include "economy/GameItem.h"
#include "economy/ItemCoinCounter.h"
#include "economy/ItemInventory.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "engine/ui/Text.h"
#include "services/Formatting.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"
#include "ui/EntryTimeline.h"

#include <string>

namespace {

// These entries are turned into node names by resourceName() and looked up under the slot's editor
// node.
constexpr int kButtonEntry = 33;
constexpr int kIconEntry = 63;
constexpr int kSelectedEntry = 494;
constexpr int kPricePanelEntry = 407;
constexpr int kBadgeEntry = 496;
constexpr int kCheckEntry = 497;
constexpr int kTimerPanelEntry = 131;
constexpr int kPictureEntry = 7;
constexpr uint8_t kLockedOpacity = 128;

// A null root or an empty name gives nullptr, so a part that is not found stays null and its users
// test for that.
engine::Node* find(engine::Node* root, const std::string& name) {
    return root != nullptr && !name.empty() ? engine::SceneHelper::seekNodeByName(root, name)
                                            : nullptr;
}

engine::Node* find(engine::Node* root, int entry) {
    return find(root, resourceName(entry));
}

engine::ui::Text* textOf(engine::Node* node) {
    return node != nullptr ? node->getChildByName<engine::ui::Text>("Text") : nullptr;
}

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

// The range check behind each use of the kind as an index: kinds 3 to 6 map to places 0 to 3 of
// the picks and the pictures.
bool isStartBooster(int kind) {
    return kind >= GameItemRemoveThree && kind <= GameItemColourWilds;
}

} // namespace

void ItemStartBoosterSlot::consume(int kind) {
    if (ItemInventory::count(kind) >= 1 && !ItemInventory::isTimedActive(kind)) {
        ItemInventory::add(kind, -1);
    }
}

ItemStartBoosterSlot* ItemStartBoosterSlot::create() {
    return engine::create<ItemStartBoosterSlot>();
}

bool ItemStartBoosterSlot::init() {
    return Node::init();
}

// The button's listener captures this slot, so it is taken off before the slot goes. The held
// reference keeps the button valid here even when its own tree was released earlier.
ItemStartBoosterSlot::~ItemStartBoosterSlot() {
    if (heldButton_) {
        heldButton_->addTouchEventListener(nullptr);
    }
}

// The range test comes first and short-circuits, so a kind outside the start boosters reads as not
// picked and never indexes the array.
bool ItemStartBoosterSlot::isPicked() const {
    return isStartBooster(kind_) && LayerLevelStart::isSelect[kind_ - GameItemRemoveThree];
}

void ItemStartBoosterSlot::setPicked(bool picked) {
    if (isStartBooster(kind_)) {
        LayerLevelStart::isSelect[kind_ - GameItemRemoveThree] = picked;
    }
}

void ItemStartBoosterSlot::bindNode(engine::Node* editorNode, engine::Node* parent) {
    if (editorNode == nullptr || parent == nullptr) {
        engine::Log::warning("start-booster slot: nothing to bind, the slot stays empty");
        return;
    }
    // This must come before the first refresh(), which indexes the pictures by kind without a
    // check. A kind of 9 would give place 6 in an array of 4.
    if (!isStartBooster(kind_)) {
        engine::Log::warning("start-booster slot: kind " + std::to_string(kind_) +
                             " is no start booster, the slot shows kind 3");
        kind_ = GameItemRemoveThree;
    }
    editorNode_ = editorNode;
    parent->addChild(this);
    timeline_ = runEntryTimeline(editorNode, kTimelineEntry, 0);
    button_ = dynamic_cast<engine::ui::Widget*>(find(editorNode, kButtonEntry));
    icon_ = find(editorNode, kIconEntry);
    selected_ = find(editorNode, kSelectedEntry);
    pricePanel_ = find(editorNode, kPricePanelEntry);
    priceLabel_ = textOf(pricePanel_);
    badge_ = find(editorNode, kBadgeEntry);
    badgeLabel_ = textOf(badge_);
    check_ = find(editorNode, kCheckEntry);
    timerPanel_ = find(editorNode, kTimerPanelEntry);
    timerLabel_ = textOf(timerPanel_);
    // The pictures share one base name with the suffixes 1 to 4. For kind 5 the match is at j = 2,
    // so the picture with suffix 3 is shown and the others are hidden. Later refreshes change only
    // the opacity.
    for (int j = 0; j < 4; ++j) {
        engine::Node* picture =
            find(editorNode, resourceName(kPictureEntry) + std::to_string(j + 1));
        pictures_[static_cast<std::size_t>(j)] = picture;
        setShown(picture, j + GameItemRemoveThree == kind_);
    }
    if (button_ != nullptr) {
        heldButton_ = button_;
        button_->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) {
                onButtonTouch(sender, type);
            });
    }
    refresh();
}

// The order of the cases is their priority: locked beats timed, and timed beats picked. The first
// two return early, so each has to set the shared parts itself, or parts of the look drawn before
// would stay on screen.
void ItemStartBoosterSlot::refresh() {
    engine::Node* picture = pictures_[static_cast<std::size_t>(kind_ - GameItemRemoveThree)];
    if (!ItemInventory::isUnlocked(kind_)) {
        if (icon_ != nullptr) {
            icon_->setVisible(true);
            icon_->setOpacity(kLockedOpacity);
        }
        if (picture != nullptr) {
            picture->setOpacity(kLockedOpacity);
        }
        for (engine::Node* node : {selected_, check_, pricePanel_, badge_, timerPanel_}) {
            setShown(node, false);
        }
        if (button_ != nullptr) {
            button_->setEnabled(false);
        }
        return;
    }
    // Undoes the dimming of the locked look, for a slot that was unlocked since the last refresh.
    if (icon_ != nullptr) {
        icon_->setOpacity(255);
    }
    if (picture != nullptr) {
        picture->setOpacity(255);
    }
    if (ItemInventory::isTimedActive(kind_)) {
        setShown(icon_, false);
        setShown(selected_, true);
        setShown(timerPanel_, true);
        if (timerLabel_ != nullptr) {
            // The label gets the time left at this call. The slot has no tick of its own, so the
            // clock moves on with the next refresh().
            timerLabel_->setString(formatClock(ItemInventory::timedSecondsLeft(kind_)));
        }
        for (engine::Node* node : {pricePanel_, badge_, check_}) {
            setShown(node, false);
        }
        // The running item counts as a pick, so the booster is written to the shared picks as if
        // tapped. consume() then leaves the owned count alone while the item runs.
        setPicked(true);
        if (button_ != nullptr) {
            button_->setEnabled(false);
        }
        return;
    }
    if (button_ != nullptr) {
        button_->setEnabled(true);
    }
    setShown(timerPanel_, false);
    if (isPicked()) {
        setShown(icon_, false);
        setShown(selected_, true);
        setShown(check_, true);
        setShown(pricePanel_, false);
        setShown(badge_, false);
        return;
    }
    setShown(icon_, true);
    setShown(selected_, false);
    setShown(check_, false);
    // Price and badge exclude each other: a count of 0 shows the price panel, a count of 2 shows
    // the badge with "2".
    const int count = ItemInventory::count(kind_);
    setShown(pricePanel_, count < 1);
    setShown(badge_, count >= 1);
    if (count < 1 && priceLabel_ != nullptr) {
        priceLabel_->setString(std::to_string(ItemInventory::coinPrice(kind_)));
    }
    if (count >= 1 && badgeLabel_ != nullptr) {
        badgeLabel_->setString(std::to_string(count));
    }
}

// The button's parent is what grows and shrinks, so everything under it scales along. A cancelled
// touch restores the size like a finished one, but only a finished one reaches onRelease().
void ItemStartBoosterSlot::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    engine::Node* holder = node != nullptr ? node->getParent() : nullptr;
    switch (type) {
    case engine::ui::TouchEventType::Began:
        if (holder != nullptr) {
            holder->runAction(engine::ScaleTo::create(0.05f, 1.05f));
        }
        break;
    case engine::ui::TouchEventType::Ended:
        playEffect("RoRestri_dif_spoon");
        if (holder != nullptr) {
            holder->runAction(engine::ScaleTo::create(0.05f, 1.0f));
        }
        onRelease();
        break;
    case engine::ui::TouchEventType::Canceled:
        if (holder != nullptr) {
            holder->runAction(engine::ScaleTo::create(0.05f, 1.0f));
        }
        break;
    case engine::ui::TouchEventType::Moved:
        break;
    }
}

// An owned booster is only toggled. With none owned, a pick that is still set is dropped before a
// purchase is considered. With a price of 300 and 450 coins, a purchase leaves 150 coins, a count
// of 1 and the pick set. Unpicking afterwards keeps the bought booster, because the count falls in
// consume() and not here.
void ItemStartBoosterSlot::onRelease() {
    if (ItemInventory::count(kind_) >= 1) {
        setPicked(!isPicked());
    } else if (isPicked()) {
        setPicked(false);
    } else if (const int price = ItemInventory::coinPrice(kind_);
               ItemCoinCounter::coins() >= price) {
        ItemCoinCounter::addCoins(-price);
        ItemInventory::add(kind_, 1);
        setPicked(true);
    } else {
        engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    }
    refresh();
}
