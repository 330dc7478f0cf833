#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine {
class ActionTimeline;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class LayerCardTable;

// The popup that ends a won level. Building it hands the win to the level chest, the
// monthly pass and the tournament and stamps the win time; filling it (`refresh`) pays the
// level's coins, sends the win analytics, adds the stars to the villa and gives every
// running event its share through one small panel each. All paying happens there, before
// any animation, so a continue pressed at once loses nothing. Continue raises the current
// level, paces the interstitial advertisement and posts "go_to_level".
//
// Created only by the play layer (`LayerCardTable::showLevelComplete`), at most once a win.
class LayerLevelComplete : public engine::Layer {
public:
    // The game-clock time of the win before the last one; loaded from "last_win_time" at
    // start, then each win copies the stored time here before storing its own.
    static int lastWinTime;
    // Continue presses in this run of the app (they pace the interstitial).
    static int continueCount;

    // UI-name entries of the popup.
    static constexpr int kSceneEntry = 2164;
    static constexpr int kBannerEntry = 2168;
    static constexpr int kCoinBonusEntry = 2185;
    static constexpr int kPanelFlashEntry = 2198;

    static LayerLevelComplete* create();
    bool init() override;

    // The play layer whose HUD's coin counter the coin-bonus flight goes to.
    void setTable(LayerCardTable* table) { table_ = table; }
    // Pays the level, sends the win analytics, fills the labels, hands out stars and
    // tickets and starts the reveal.
    void refresh();
    // One panel per running event, stacked from the top, with the ticket hand-offs the
    // popup makes itself.
    void showEventPanels(int stars);
    // The light that flies to panel k.
    void animateEventPanel(int k);
    // Both continue buttons (tags 0 and 1); acts once.
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    // The continue itself, also run when the popup's scene has no button to press.
    void continueToLobby();

    // Seconds since the win before the last one; 0 when there was none.
    static int secondsSinceLastWin();

    // The coins a level pays: (level / 95) * 10 + 100, scaled by the coin perk (percent)
    // in single-precision steps: int((perk / 100 + 1) * reward).
    static int levelReward(int level, int perk);
    // Whether a continue to `newLevel` asks for an interstitial, with `continues` presses
    // before it in this run (the host bridge has its own gate on top).
    static bool asksInterstitial(int newLevel, int continues);
    // Where panel k of the event column stands.
    static engine::Vec2 panelPosition(int k, bool wide);

    // For the tests and the host: the coins shown as the total, and the panels placed.
    int totalCoins() const { return total_; }
    int panelCount() const { return panels_; }
    bool hasContinued() const { return continued_; }

private:
    void findWidgets(engine::Node* banner);
    void startReveal(int stars);
    void revealStar(int i);
    void playCoinBonus();
    // Where the coin-bonus flight lands, in `parent`'s space.
    engine::Vec2 coinTarget(engine::Node* parent) const;
    // Adds `panel` (may be nullptr: nothing is placed) as the next panel of the column.
    void placePanel(engine::Node* panel, int entry);

    // The widgets, in the order of the popup's scene; children of this layer's tree.
    std::array<engine::Node*, 3> stars_{};
    engine::Node* perkBadge_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::ui::Button* continueOne_ = nullptr;
    engine::ui::Text* streakCoinsLabel_ = nullptr;
    engine::ui::Text* totalCoinsLabel_ = nullptr;
    engine::Node* banner_ = nullptr;
    engine::ui::Text* levelRewardLabel_ = nullptr;
    engine::ui::Button* continueZero_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> bannerTimeline_;
    LayerCardTable* table_ = nullptr;

    engine::Node* root_ = nullptr;
    int total_ = 0;
    int panels_ = 0;
    bool continued_ = false;
};
