#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine {
class ActionTimeline;
}

class ItemAddFiveButton;
class ItemCoinCounter;
class ItemGiveUpButton;
class ItemStarBar;
class ItemStreakBar;
class ItemUndoButton;
class ItemWildButton;
class LayerCardTable;
class NodeKeyCounter;
class NodeMagicPairTicketCounter;
class NodeMergeTicketCounter;
class NodeMonkeyRunTicketCounter;
class NodeTicketCounter;
class NodeTreasureExpressTicketCounter;
class NodeWishWheelTicketCounter;

// The HUD layer of a card level: its editor scene with two panels, the widgets bound to
// the scene's nodes (coins, keys, stars, the booster buttons, the streak bar, the five event
// ticket counters) and the settings button. The card table reaches the widgets through its
// `hud`; a widget that is not bound is nullptr, which every caller allows for.
class LayerGameHud : public engine::Layer {
public:
    // UI-name entries of the HUD's scene.
    static constexpr int kSceneEntry = 2589;
    static constexpr int kLeftPanelEntry = 1059;
    static constexpr int kRightPanelEntry = 1080;
    static constexpr int kGiveUpEntry = 2593;
    static constexpr int kCoinEntry = 1381;
    static constexpr int kAddFiveEntry = 2595;
    static constexpr int kStarEntry = 2596;
    static constexpr int kKeyEntry = 2597;
    static constexpr int kUndoEntry = 2598;
    static constexpr int kStreakEntry = 2599;
    static constexpr int kWildEntry = 2600;
    static constexpr int kSettingsEntry = 401;
    // The ticket counters in their stacking order: pairs, runner, merge, wish wheel,
    // treasure express.
    static constexpr std::array<int, 5> kTicketEntries = {2601, 2602, 2603, 2604, 2605};
    // The extra-cards offer, when open, is the HUD's child of this name.
    static constexpr int kExtraCardsOfferEntry = 2229;

    // `table` may be nullptr (a HUD without a level, in tests).
    static LayerGameHud* create(LayerCardTable* table = nullptr);
    bool init(LayerCardTable* table);
    ~LayerGameHud() override;

    // A restart of the level ("restart_game"): a new streak round, the score bar and the
    // out-of-stock buttons back to their start, the in-level ticket counts (all but the
    // runner's) back to 0.
    void reset();
    // Levels 1 and 2 show neither the streak bar nor the wild button.
    void refresh();
    // Stacks the visible ticket counters at x 1220 from y 575 down, 75 apart.
    void layoutTicketCounters();
    // The settings button.
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void onLanguageChanged();

    // The five ticket counters in stacking order (nullptr: not bound).
    std::array<NodeTicketCounter*, 5> ticketCounters() const;
    // The y of the k-th visible ticket counter.
    static float ticketCounterY(int k) { return 575.0f - 75.0f * static_cast<float>(k); }

    // The widgets, nullptr while they are not bound.
    ItemCoinCounter* coinCounter = nullptr;
    NodeKeyCounter* keyCounter = nullptr;
    ItemUndoButton* undoButton = nullptr;
    ItemWildButton* wildButton = nullptr;
    ItemAddFiveButton* addFiveButton = nullptr;
    ItemStarBar* starBar = nullptr;
    ItemStreakBar* streakBar = nullptr;
    ItemGiveUpButton* giveUpButton = nullptr;
    NodeMagicPairTicketCounter* pairsCounter = nullptr;
    NodeMonkeyRunTicketCounter* runnerCounter = nullptr;
    NodeMergeTicketCounter* mergeCounter = nullptr;
    NodeWishWheelTicketCounter* wishWheelCounter = nullptr;
    NodeTreasureExpressTicketCounter* expressCounter = nullptr;

    int level = 1;
    LayerCardTable* table = nullptr;
    engine::Node* editorRoot = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline;
    engine::Node* streakNode = nullptr;
    engine::Node* wildNode = nullptr;
    engine::ui::Widget* settingsButton = nullptr;
    // The nodes the ticket counters stand on, in stacking order (nullptr: not in the scene).
    std::array<engine::Node*, 5> ticketNodes{};
};
