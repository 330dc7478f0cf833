#pragma once

#include "engine/nodes/Layer.h"
#include "offers/OfferEndTime.h"

#include <vector>

// The wonder deals: three deal rows sold one by one over a two-day run. This class is the
// sale's static state and, once built, its popup.
//
// Saved state "wonder_deals_config": four integers joined by "*": the bought flags of the
// three deals, and the game-clock second of the last auto-show (0 = never). A new run
// clears the deals and keeps the show time.
class LayerWonderDeals : public engine::Layer {
public:
    static constexpr const char* kEndTimeKey = "wonder_deals_endtime";
    static constexpr const char* kConfigKey = "wonder_deals_config";
    static constexpr int kWindow = 172800;
    static constexpr int kDeals = 3;
    static constexpr int kShowPause = 1200;
    static constexpr int kLastLevelWithout = 31;

    // Seconds left of the run (1..172800), else -1.
    static int secondsLeft();
    static void setEndTime(int64_t end);
    // A new run: deals 0..2 not bought; saved.
    static void reset();

    static bool isDealBought(int deal);
    // Marks deal 0..2 bought; saved. Anything else is ignored.
    static void setDealBought(int deal);
    static int showTime();

    // Whether the lobby opens the deals by themselves now. False while they have no popup.
    static bool canAutoShow();
    // The rule: past level 31, the sale runs, and more than 1200 s went by since the last
    // auto-show (a show time ahead of the clock waits for it).
    static bool wantsAutoShow();
    // The show time becomes now; saved.
    static void markAutoShown();

    // The popup comes with its screen: until then there is none to open.
    static LayerWonderDeals* create();
    // Redraws the deal rows and countdown. Comes with the popup.
    void refresh();

private:
    enum Field { Bought0 = 0, ShowTime = 3, FieldCount = 4 };
    static std::vector<int> load();

    static constexpr bool hasPopup = false;
    static OfferEndTime endTime;
};
