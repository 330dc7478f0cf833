#pragma once

#include "engine/nodes/Layer.h"

#include <cstdint>

#include <cstddef>
#include <vector>

// The car race: a 24-hour event in which the player's car and four computer cars race over
// 15 steps. Each won level moves the player one step while the race is open; each computer
// car tries a step per whole minute of the game clock, with its speed as the chance in
// percent. The first three cars at step 15 take places 1 to 3 and close the race. The state
// is one "*"-joined record under "car_real_config"; the race screen, its start popup, its
// reward chests and the lobby icon come later.
//
// Cars are numbered 0 to 4: car 0 is the player, car k (1 to 4) computer car k.
class LayerCarRace : public engine::Layer {
public:
    static constexpr int kWindow = 86400;
    static constexpr int kFinishStep = 15;
    static constexpr int kCars = 5;
    static constexpr int kComputerCars = 4;
    static constexpr int kPlaces = 3;
    // A long absence gives the computer cars at most one day of minute tries.
    static constexpr int kMaxMinutes = 1440;
    static constexpr std::size_t kSlots = 18;

    // Slots of the record.
    enum Slot {
        SlotPlayerStep = 0,      // computer car k's step in slot k
        SlotFirstSpeed = 5,      // computer car k's speed in slot 4 + k
        SlotPlayerShownStep = 9, // computer car k's shown step in slot 9 + k
        SlotClockStart = 14,
        SlotReserved = 15,
        SlotRewardGiven = 16,
        SlotStartShown = 17,
    };

    // The cached end time, -1 until read. The scheduler sets it with the end key.
    static int endTime;
    // The saved record; empty until loaded.
    static std::vector<int> configs;
    // The rewards of places 1 to 3 (index 0 to 2): item kinds and their counts.
    static const std::vector<std::vector<int>> rewardItems;
    static const std::vector<std::vector<int>> rewardItemsCount;

    static void loadConfig();
    static void saveConfig();

    static int secondsLeft();
    // Stores the end of a run (a double under the end key) and the cache together: the
    // scheduler starts a run with it.
    static void setEndTime(int64_t end);
    // Raw steps may pass 15: every later move first raises the finished cars by one.
    static int playerStep();
    // Computer car k (1 to 4): its step within 0 to 15, its speed and its shown step.
    static int carStep(int k);
    static int carSpeed(int k);
    static int playerShownStep();
    static int carShownStep(int k);

    // Fewer than three cars have finished.
    static bool isRaceOpen();
    // Cars by place, first place first: highest raw step first, a tie to the lower number.
    static std::vector<int> ranks();
    // The player's place from 0; 0 before the player's first step.
    static int playerRank();

    // A new race: steps 0, the minute clock from now, the four speeds 100, 70, 40 and 20
    // shuffled and each changed by -5 to 4 (at most 100); saved.
    static void reset();
    // The computer cars' tries for the whole minutes since the clock start (the race screen
    // calls it when it opens); saved.
    static void runComputerCars();
    // One try of computer car k + 1 (k from 0 to 3) while the race is open; saved.
    static void tryCarStep(int k);
    // A won level while the race runs: the player's step; saved.
    static void advancePlayer();

    // The lobby's auto-shows: false while the start popup and the race screen do not exist.
    static bool canAutoShowStart();
    static bool canAutoShow();
    // The rules themselves: the race runs and its start popup was not shown; the race runs
    // and some car stands more than 3 steps past where the screen last drew it.
    static bool startShowDue();
    static bool autoShowDue();
    static void markStartShown();
    static void markAutoShown() {}
    // The player finished in places 1 to 3, the screen has drawn it there, and this race's
    // reward was not paid yet.
    static bool canGiveReward();

    // The race screen is not built yet: gives nothing.
    static LayerCarRace* create();

private:
    static void ensureLoaded();
    static int slot(std::size_t index);
    // Raises every finished car by one, then moves `car` one step (no save).
    static void moveCar(int car);
    // One try of computer car `car` (1 to 4) with the draw `r` (no save).
    static void tryCar(int car, int r);
};
