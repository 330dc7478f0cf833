#pragma once

#include "engine/nodes/Layer.h"
#include "offers/OfferEndTime.h"

// The treasure wheel: each purchase buys one spin of two wheels, coins on the left and
// five-more-cards boosters on the right, where a booster segment won becomes elite (100
// boosters) for the rest of the run. This class is the sale's static state and, once
// built, its popup.
class LayerTreasureWheel : public engine::Layer {
public:
    static constexpr const char* kEndTimeKey = "treasure_wheel_endtime";
    static constexpr const char* kBoughtKey = "treasure_wheel_bought";
    static constexpr const char* kBoughtTimesKey = "treasure_wheel_bought_times";
    static constexpr const char* kEliteKey = "treasure_wheel_elite";
    static constexpr const char* kCanShowKey = "treasure_wheel_canshow";
    static constexpr int kWindow = 86400;
    static constexpr int kSegments = 8;
    static constexpr int kEliteBoosters = 100;

    static constexpr int rewardCoinsCount[kSegments] = {22000, 13000, 16000, 19000,
                                                        11500, 20500, 17500, 14500};
    static constexpr int rewardBoosterCount[kSegments] = {100, 12, 16, 14, 10, 12, 16, 14};

    // The segments won by the last spin.
    static int rewardIndexLeft;
    static int rewardIndexRight;

    // Seconds left of the run (1..86400), else -1.
    static int secondsLeft();
    // Writes the run's end (game-clock seconds) and keeps it for `secondsLeft`.
    static void setEndTime(int64_t end);
    // A new run ending now + 86400: nothing bought, no elite segment but 0. The auto-show
    // flag stays as it is.
    static void reset();

    // A purchase waits for its spin.
    static bool isBought();
    // Counts a purchase when `bought` is set, then stores the flag.
    static void setBought(bool bought);
    static int boughtTimes();

    // Segment 0 is always elite; the others by their stored flag.
    static bool isElite(int segment);
    static void setElite(int segment);
    static int eliteCount();
    // What the last spin pays: 22000 coins and 12 boosters for an index outside 0..7.
    static int rewardCoins();
    static int rewardBoosters();
    // The right wheel's segment for the purchase being spun (`boughtTimes` counts it),
    // drawn from the 48-bit generator: the first three purchases of a run land on plain
    // segments, the fourth on an elite one, later ones anywhere.
    static int drawRightSegment();

    // Whether the lobby opens the wheel by itself now. False while it has no popup.
    static bool canAutoShow();
    // The rule: the run goes on and the wheel was never auto-shown.
    static bool wantsAutoShow();
    static void markAutoShown();

    // The popup comes with its screen: until then there is none to open.
    static LayerTreasureWheel* create();
    // Redraws wheels, buy or spin state and countdown. Comes with the popup.
    void refresh();

private:
    static constexpr bool hasPopup = false;
    static OfferEndTime endTime;
};
