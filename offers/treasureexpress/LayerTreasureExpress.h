#pragma once

#include "engine/nodes/Layer.h"
#include "offers/OfferEndTime.h"

#include <vector>

// The treasure express: tickets won in card levels spin a twelve-slot wheel, each spin
// dropping its slot into one of four result boxes; a full board is sold as a pack or
// changed for a new one. This class is the event's static state and, once built, its popup.
class LayerTreasureExpress : public engine::Layer {
public:
    static constexpr const char* kEndTimeKey = "treasure_express_endtime";
    static constexpr const char* kConfigKey = "treasure_express_config";
    static constexpr int kWindow = 86400;
    static constexpr int kSlots = 12;
    static constexpr int kBoxes = 4;
    static constexpr int kSpinCost = 10;
    static constexpr int kConfigSize = 9;

    // By wheel slot: the item kind and its count on even and on odd runs. Slots 2 and 8
    // pay coins.
    static constexpr int rewardItems[kSlots] = {1, 3, 11, 4, 0, 2, 0, 5, 11, 6, 1, 2};
    static constexpr int rewardCount0[kSlots] = {1, 2, 20000, 2, 1, 5, 3, 2, 10000, 2, 3, 5};
    static constexpr int rewardCount1[kSlots] = {3, 4, 50000, 4, 3, 10, 5, 4, 30000, 4, 5, 10};

    // Seconds left of the run (1..86400), else -1.
    static int secondsLeft();
    // Writes the run's end (game-clock seconds) and keeps it for `secondsLeft`.
    static void setEndTime(int64_t end);

    // Reads "treasure_express_config" into the kept state (nine numbers; missing ones 0).
    static void loadConfig();
    static void saveConfig();

    static int tickets();
    static int freeBoardChanges();
    // The slot the pointer rests on, 0..11 (a stored value outside reads modulo 12).
    static int wheelIndex();
    // Spins made on the board, 0..4 (a stored value outside reads clamped).
    static int spinsDone();
    // The slot won by spin i of the board; -1 for i outside 0..3.
    static int result(int i);
    static int roundCount();
    // Tickets + n, never below 0 and clamped to the int range; saved.
    static void addTickets(int n);
    // The slot's count on this run (odd runs pay more); 0 for a slot outside 0..11.
    static int rewardCount(int slot);
    static bool isCoinSlot(int slot) { return slot == 2 || slot == 8; }
    // A new run: 10 tickets, one free board change, the pointer on slot 8, an empty board,
    // and the next run number; saved.
    static void reset();

    // The steps a spin takes past the next slot, drawn from the 48-bit generator: a uniform
    // slot, except that the third spin of a board without a coin slot yet lands on one half
    // of the time and the fourth always does. The pointer lands on
    // (wheelIndex + steps + 1) mod 12.
    static int drawSpinSteps();
    static int landingSlot(int steps) { return (wheelIndex() + steps + 1) % kSlots; }
    // A spin landed on `slot`: the pointer rests there, the next box holds it; saved.
    static void recordSpin(int slot);

    // The popup comes with its screen: until then there is none to open.
    static LayerTreasureExpress* create();
    // Redraws wheel, tickets, results and prices. Comes with the popup.
    void refresh();

private:
    enum Field { Tickets, FreeChanges, WheelIndex, SpinsDone, Result0, RoundCount = 8 };
    static std::vector<int>& state();

    static std::vector<int> configs;
    static OfferEndTime endTime;
};
