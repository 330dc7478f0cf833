#pragma once

#include "engine/nodes/Layer.h"
#include "offers/OfferEndTime.h"

// The wish wheel: tickets won in card levels spin an eight-segment wheel whose best
// percentage raises the reward of one paid pack. This class is the event's static state
// and, once built, its popup.
class LayerWishWheel : public engine::Layer {
public:
    static constexpr const char* kTicketsKey = "wwt";
    static constexpr const char* kMultiplierKey = "wwreward";
    static constexpr const char* kSpinTimesKey = "ww_spin_times";
    static constexpr const char* kEndTimeKey = "wish_wheel_endtime";
    static constexpr int kWindow = 86400;
    static constexpr int kStartTickets = 10;
    static constexpr int kStartMultiplier = 30;
    static constexpr int kSpinCost = 10;
    static constexpr int kSegments = 8;
    static constexpr int kRewards = 5;

    // The pack: coins, wild card, undo, five more cards, start booster 5.
    static constexpr int rewardItems[kRewards] = {11, 0, 2, 1, 5};
    static constexpr int rewardCount[kRewards] = {18000, 2, 2, 2, 2};
    // The percentage of each segment; segment i stands at i × 45 degrees.
    static constexpr int wheelPercent[kSegments] = {100, 50, 200, 30, 120, 90, 160, 70};

    // Seconds left of the run (1..86400), else -1.
    static int secondsLeft();
    // Writes the run's end (game-clock seconds) and keeps it for `secondsLeft`.
    static void setEndTime(int64_t end);

    // "wwt"; a negative stored value reads as 0.
    static int tickets();
    // Stores tickets() + n (n may be negative), clamped to the int range.
    static void addTickets(int n);
    // "wwreward" in percent; a stored value below 30 reads as 30.
    static int multiplier();
    static void setMultiplier(int percent);
    // 45 × the first segment showing the multiplier, 0 when none does.
    static int multiplierAngle();
    static int spinTimes();
    // A new round: no spins, 30 %, 10 tickets.
    static void reset();
    // The pack's amount of reward i at the current multiplier: the single-precision
    // base × (multiplier / 100 + 1), truncated; from 1001 on rounded down to a thousand.
    // 0 for an index outside the pack.
    static int rewardAmount(int i);
    static int rewardAmount(int i, int multiplier);
    // The segment a spin lands on, drawn from the 48-bit generator, `spinsBefore` the spins
    // made in this round before it: 100 % needs 3, 120 % 5, 160 % 7 and 200 % 10 earlier
    // spins; the other four segments are always open.
    static int drawSegment(int spinsBefore);
    static bool isSegmentOpen(int segment, int spinsBefore);

    // The popup comes with its screen: until then there is none to open.
    static LayerWishWheel* create();
    // Redraws tickets, multiplier, rewards and countdown. Comes with the popup.
    void refresh();

private:
    static OfferEndTime endTime;
};
