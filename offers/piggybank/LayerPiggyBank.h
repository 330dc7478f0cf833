#pragma once

#include "engine/nodes/Layer.h"
#include "offers/OfferEndTime.h"

// The piggy bank: from level 25 on, each card level won while the bank runs drops coins
// into it, up to 65000; from 40000 coins on it can be broken for a price. It runs in
// windows of six days with a pause of the same length, and starts its own windows. This
// class is the bank's static state and, once built, its popup.
class LayerPiggyBank : public engine::Layer {
public:
    static constexpr const char* kCoinsKey = "piggy_coins";
    static constexpr const char* kEndTimeKey = "piggy_endtime";
    static constexpr const char* kBoughtKey = "piggy_buy";
    static constexpr const char* kShowKey = "piggy_show";
    static constexpr const char* kGuideKey = "piggy_guide";
    static constexpr const char* kCountChanged = "piggy_count_change";
    static constexpr int kWindow = 518400;
    static constexpr int kFirstLevel = 25;
    static constexpr int kLastDay = 86399;
    static constexpr int fullCoinsCount = 65000;
    static constexpr int openCoinsCount = 40000;

    // Seconds left of the window. -1 below level 25 and in the pause after a window; with
    // no window yet, the pause over or the end lying more than a window ahead, a new window
    // starts (`reset`) and this answers 518400.
    static int secondsLeft();
    // The rule of `secondsLeft` on a stored end: the seconds left, -1 in the pause, or
    // kStartWindow when a new window is due.
    static constexpr int kStartWindow = -2;
    static int windowState(int64_t end, int64_t now);
    // A new window: empty, not bought, no auto-show yet, ending now + 518400.
    static void reset();

    // "piggy_coins", read as 0..65000.
    static int count();
    // Adds n (negative to take), never below 0, clamped to the int range; posts
    // "piggy_count_change".
    static void addCoins(int n);
    static bool isBought();
    static void setBought();

    // Whether the lobby opens the bank by itself now. False while the bank has no popup.
    static bool canAutoShow();
    // The rule by "piggy_show": 0 while the bank runs; 1 from 40000 coins, 2 from 65000
    // (both not bought and running); 3 in the last day, not bought; never after that.
    static bool wantsAutoShow();
    static void markAutoShown();

    // The popup comes with its screen: until then there is none to open.
    static LayerPiggyBank* create();

private:
    // The bank's popup comes with its screen; until then the lobby has nothing to open.
    static constexpr bool hasPopup = false;
    static OfferEndTime endTime;
};
