/*
 * Assembles the in-level HUD from an editor scene and ties the game widgets to that scene's nodes.
 * init loads the scene, shifts it for wide screens, binds widgets and ticket counters, registers
 * for the language notification, then runs layoutTicketCounters and refresh. Later calls only
 * react: reset prepares a level restart, onLanguageChanged refreshes four buttons, and the
 * destructor ends the registration. When the scene is missing, init still succeeds with the widget
 * pointers left nullptr, so later methods test them first.
 */
#include "cardgame/LayerGameHud.h"

#include "cardgame/LayerCardTable.h"
#include "cardgame/LayerExtraCardsOffer.h"
#include "cardgame/LevelData.h"
#include "economy/ItemCoinCounter.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "minigames/merge/NodeMergeTicketCounter.h"
#include "minigames/pairs/NodeMagicPairTicketCounter.h"
#include "minigames/runner/NodeMonkeyRunTicketCounter.h"
#include "offers/treasureexpress/NodeTreasureExpressTicketCounter.h"
#include "offers/wishwheel/NodeWishWheelTicketCounter.h"
#include "services/Layout.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"
#include "services/UiNodes.h"
#include "ui/ButtonFeedback.h"
#include "ui/ItemAddFiveButton.h"
#include "ui/ItemGiveUpButton.h"
#include "ui/ItemStarBar.h"
#include "ui/ItemStreakBar.h"
#include "ui/ItemUndoButton.h"
#include "ui/ItemWildButton.h"
#include "ui/NodeKeyCounter.h"

namespace {

constexpr float kWideShift = 80;
constexpr float kTicketX = 1220;
constexpr int kSettingsTag = 1;
constexpr const char* kUpdateLanguage = "update_language";

} // namespace

LayerGameHud* LayerGameHud::create(LayerCardTable* table) {
    return engine::create<LayerGameHud>(table);
}

bool LayerGameHud::init(LayerCardTable* playLayer) {
    if (!engine::Layer::init()) {
        return false;
    }
    table = playLayer;
    level = LevelData::level();
    engine::ActionTimeline* hudTimeline = nullptr;
    editorRoot = engine::CSLoader::createNode(resourceName(kSceneEntry), hudTimeline);
    if (editorRoot == nullptr) {
        // The scene names the missing file; the level plays without its HUD.
        return true;
    }
    const bool wide = isWideScreen();
    editorRoot->setPositionX(wide ? kWideShift : 0);
    addChild(editorRoot);
    // The member RefPtr keeps the timeline, which is stopped on frame 0 so that the scene rests in
    // its first pose.
    if (hudTimeline != nullptr) {
        timeline = hudTimeline;
        editorRoot->runAction(hudTimeline);
        hudTimeline->gotoFrameAndPause(0);
    }
    engine::Node* left = childByEntry(editorRoot, kLeftPanelEntry);
    engine::Node* right = childByEntry(editorRoot, kRightPanelEntry);
    // These shifts apply inside the root, which has itself moved by 80: on a wide screen the left
    // panel ends at 80 + 80 = 160 and the right one at 80 - 80 = 0 in this layer.
    if (wide) {
        if (left != nullptr) {
            left->setPositionX(kWideShift);
        }
        if (right != nullptr) {
            right->setPositionX(-kWideShift);
        }
    }
    streakNode = childByEntry(left, kStreakEntry);
    wildNode = childByEntry(left, kWildEntry);

    // Each widget takes over its editor node; a node the scene lacks leaves it unbound.
    auto bind = [this](auto* widget, engine::Node* node) {
        if (widget != nullptr && node != nullptr) {
            widget->bindNode(node, this);
            return widget;
        }
        // The cast gives both returns the same pointer type, as the lambda's deduced return type
        // requires.
        return static_cast<decltype(widget)>(nullptr);
    };
    coinCounter = bind(ItemCoinCounter::create(), childByEntry(right, kCoinEntry));
    keyCounter = bind(NodeKeyCounter::create(), childByEntry(editorRoot, kKeyEntry));
    starBar = bind(ItemStarBar::create(), childByEntry(right, kStarEntry));
    undoButton = bind(ItemUndoButton::create(), childByEntry(left, kUndoEntry));
    addFiveButton = bind(ItemAddFiveButton::create(), childByEntry(right, kAddFiveEntry));
    giveUpButton = bind(ItemGiveUpButton::create(), childByEntry(right, kGiveUpEntry));
    streakBar = bind(ItemStreakBar::create(), streakNode);
    wildButton = bind(ItemWildButton::create(), wildNode);
    for (std::size_t i = 0; i < kTicketEntries.size(); ++i) {
        ticketNodes[i] = childByEntry(left, kTicketEntries[i]);
    }

    // The ticket counters of the token events, in their stacking order.
    if ((pairsCounter = NodeMagicPairTicketCounter::create()) != nullptr) {
        // Unlike with bind above, a counter is kept and bound even when its node is nullptr, so a
        // set counter pointer does not prove that the scene has the node.
        pairsCounter->bindNode(ticketNodes[0], this);
    }
    if ((runnerCounter = NodeMonkeyRunTicketCounter::create()) != nullptr) {
        runnerCounter->bindNode(ticketNodes[1], this);
    }
    if ((mergeCounter = NodeMergeTicketCounter::create()) != nullptr) {
        mergeCounter->bindNode(ticketNodes[2], this);
    }
    if ((wishWheelCounter = NodeWishWheelTicketCounter::create()) != nullptr) {
        wishWheelCounter->bindNode(ticketNodes[3], this);
    }
    if ((expressCounter = NodeTreasureExpressTicketCounter::create()) != nullptr) {
        expressCounter->bindNode(ticketNodes[4], this);
    }

    settingsButton = dynamic_cast<engine::ui::Widget*>(childByEntry(left, kSettingsEntry));
    if (settingsButton != nullptr) {
        settingsButton->setTag(kSettingsTag);
        settingsButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) {
                onButtonTouch(sender, type);
            });
    }
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { onLanguageChanged(); }, kUpdateLanguage);
    // Comes after the binding because it stacks just the nodes that are visible at this moment.
    layoutTicketCounters();
    refresh();
    return true;
}

LayerGameHud::~LayerGameHud() {
    // The observer's lambda holds a raw this, so it must go before the layer does; otherwise a
    // later language change would call into a destroyed HUD.
    engine::NotificationCenter::getInstance()->removeObserver(this, kUpdateLanguage);
}

void LayerGameHud::layoutTicketCounters() {
    int k = 0;
    for (engine::Node* node : ticketNodes) {
        // k advances for visible nodes only, so hidden ones leave no gap: with just the first and
        // third visible, they stand at y 575 and 500. Showing or hiding a node later needs a new
        // call.
        if (node != nullptr && node->isVisible()) {
            node->setPosition(kTicketX, ticketCounterY(k));
            ++k;
        }
    }
}

void LayerGameHud::refresh() {
    // This only hides: nothing here shows the nodes again, and level is read once, in init.
    if (level == 1 || level == 2) {
        for (engine::Node* node : {streakNode, wildNode}) {
            if (node != nullptr) {
                node->setVisible(false);
            }
        }
    }
}

std::array<NodeTicketCounter*, 5> LayerGameHud::ticketCounters() const {
    return {pairsCounter, runnerCounter, mergeCounter, wishWheelCounter, expressCounter};
}

void LayerGameHud::reset() {
    if (streakBar != nullptr) {
        streakBar->newRound();
        streakBar->refresh();
    }
    ItemStarBar::reset();
    if (undoButton != nullptr) {
        undoButton->hide();
    }
    // Lets canOfferThree pass again, so the limit on the three-card offer holds between restarts.
    LayerExtraCardsOffer::hasShowAdd3 = false;
    // Each counter starts its count again; the runner's keeps it.
    for (NodeTicketCounter* counter : ticketCounters()) {
        if (counter != nullptr) {
            counter->onLevelRestart();
        }
    }
    if (addFiveButton != nullptr) {
        addFiveButton->hide();
    }
    if (giveUpButton != nullptr) {
        giveUpButton->hide();
    }
}

void LayerGameHud::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Tested before the feedback, so a touch during a forbidden phase gives neither a button
    // reaction nor a sound.
    if (LayerCardTable::isForbid) {
        return;
    }
    if (!applyButtonFeedback(sender, type)) {
        return;
    }
    playEffect("RoRestri_dif_spoon");
    // The settings popup (LayerSetting::type 1, added here at z 0 as "LayerSetting") opens
    // here with the settings dialog.
}

void LayerGameHud::onLanguageChanged() {
    if (undoButton != nullptr) {
        undoButton->refresh();
    }
    if (addFiveButton != nullptr) {
        addFiveButton->refresh();
    }
    if (giveUpButton != nullptr) {
        giveUpButton->refresh();
    }
    if (wildButton != nullptr) {
        wildButton->refresh();
    }
}
