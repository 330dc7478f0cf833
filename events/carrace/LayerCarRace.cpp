/*
 * Runs the car race on one vector of ints, loaded on first use and written back as a whole. Won
 * levels and elapsed minutes both end in moveCar, which changes steps in memory while its outer
 * callers save. Finished cars keep climbing past the last step, so the raw steps alone record the
 * finishing order that ranks reads. Code that indexes the vector directly must call ensureLoaded
 * first, unless it has just filled it as reset does.
 */
#include "events/carrace/LayerCarRace.h"

#include "engine/platform/RandomDevice.h"
#include "events/SavedRecord.h"
#include "services/ClampedInt.h"
#include "services/EndTime.h"
#include "services/GameClock.h"
#include "services/RandomNumbers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>

namespace {

constexpr const char* kConfigKey = "car_real_config";
constexpr const char* kEndKey = "car_race_endtime";
// While false, canAutoShow stops here and does not evaluate autoShowDue.
constexpr bool kScreenBuilt = false;
constexpr bool kStartPopupBuilt = false;

} // namespace

int LayerCarRace::endTime = -1;
std::vector<int> LayerCarRace::configs;
// Matches rewardItemsCount entry by entry, so the two tables must keep the same shape: the first
// place's item 13 comes with count 60.
const std::vector<std::vector<int>> LayerCarRace::rewardItems = {
    {13, 3, 4, 5, 2, 0, 1, 6},
    {13, 0, 3, 4, 5},
    {1, 3, 4},
};
const std::vector<std::vector<int>> LayerCarRace::rewardItemsCount = {
    {60, 1, 1, 1, 1, 1, 1, 1},
    {30, 1, 1, 1, 1},
    {1, 1, 1},
};

void LayerCarRace::loadConfig() {
    configs = SavedRecord::load(kConfigKey, kSlots);
}

void LayerCarRace::saveConfig() {
    SavedRecord::save(kConfigKey, configs);
}

void LayerCarRace::ensureLoaded() {
    if (configs.empty()) {
        loadConfig();
    }
}

int LayerCarRace::slot(std::size_t index) {
    ensureLoaded();
    // The load pads the record to kSlots values, so each Slot index is valid even after a short or
    // missing text.
    return configs[index];
}

int LayerCarRace::secondsLeft() {
    return EndTime::secondsLeft(endTime, kEndKey, kWindow);
}

void LayerCarRace::setEndTime(int64_t end) {
    endTime = EndTime::write(kEndKey, end);
}

int LayerCarRace::playerStep() {
    return std::max(0, slot(SlotPlayerStep));
}

int LayerCarRace::carStep(int k) {
    if (k < 1 || k > kComputerCars) {
        return 0;
    }
    // Clamped because a finished car's raw step goes on rising; ranks needs that raw value and
    // reads the slot itself.
    return std::clamp(slot(k), 0, kFinishStep);
}

int LayerCarRace::carSpeed(int k) {
    if (k < 1 || k > kComputerCars) {
        return 0;
    }
    return std::max(0, slot(4 + k));
}

int LayerCarRace::playerShownStep() {
    return std::max(0, slot(SlotPlayerShownStep));
}

int LayerCarRace::carShownStep(int k) {
    if (k < 1 || k > kComputerCars) {
        return 0;
    }
    return std::max(0, slot(9 + k));
}

bool LayerCarRace::isRaceOpen() {
    int finished = playerStep() >= kFinishStep ? 1 : 0;
    for (int k = 1; k <= kComputerCars; ++k) {
        // carStep tops out at 15, so this counts each car that has reached the finish, however far
        // its raw step has risen.
        finished += carStep(k) > kFinishStep - 1 ? 1 : 0;
    }
    return finished < kPlaces;
}

std::vector<int> LayerCarRace::ranks() {
    std::vector<int> order = {kCars - 1};
    for (int car = kCars - 2; car >= 0; --car) {
        const int step = slot(car);
        // Cars are inserted from the highest number down, each before the first car whose step is
        // not greater, so on a tie the lower number ends up ahead. Steps 3, 5, 3, 0, 0 give the
        // order 1, 0, 2, 3, 4.
        auto at = std::find_if(order.begin(), order.end(),
                               [step](int other) { return slot(other) <= step; });
        order.insert(at, car);
    }
    return order;
}

int LayerCarRace::playerRank() {
    // A player who has not moved counts as first, whatever the computer cars have done.
    if (playerStep() == 0) {
        return 0;
    }
    const std::vector<int> order = ranks();
    return static_cast<int>(std::find(order.begin(), order.end(), 0) - order.begin());
}

void LayerCarRace::reset() {
    // Also clears the reward and start-popup marks, so the new race can show its popup and pay
    // once more. The end time is not touched.
    configs.assign(kSlots, 0);
    configs[SlotClockStart] = nowSeconds();
    std::array<int, kComputerCars> speeds = {100, 70, 40, 20};
    std::mt19937 generator(engine::RandomDevice::next());
    for (std::size_t i = 0; i + 1 < speeds.size(); ++i) {
        // Position i swaps with itself or a later one, so the four base speeds stay distinct
        // whatever is drawn.
        const std::size_t j = i + generator() % (speeds.size() - i);
        std::swap(speeds[i], speeds[j]);
    }
    for (int k = 1; k <= kComputerCars; ++k) {
        // The cap matters only for the car with base 100, which may draw up to +4; the car with
        // base 20 ends between 15 and 24.
        configs[4 + k] = std::min(100, speeds[k - 1] + randomInt() % 10 - 5);
    }
    saveConfig();
}

void LayerCarRace::moveCar(int car) {
    // Raising the finished cars before the mover keeps earlier finishers ahead. With car 2 at 15
    // and the player at 14, car 2 goes to 16 and the player then reaches 15, so the two never tie.
    for (int other = 0; other < kCars; ++other) {
        if (configs[other] > kFinishStep - 1) {
            configs[other] = ClampedInt::add(configs[other], 1);
        }
    }
    configs[car] = ClampedInt::add(configs[car], 1);
}

void LayerCarRace::tryCar(int car, int r) {
    ensureLoaded();
    // A speed of 70 succeeds when r % 100 is 0 to 69, and a speed of 100 succeeds on every try.
    // The raw step test stops a finished car from moving itself.
    if (r % 100 < carSpeed(car) && slot(car) <= kFinishStep - 1) {
        moveCar(car);
    }
}

void LayerCarRace::runComputerCars() {
    ensureLoaded();
    const int now = nowSeconds();
    int start = slot(SlotClockStart);
    // A zero clock start means the minute clock has not begun: it starts now, and no tries are due
    // on this call.
    if (start == 0) {
        configs[SlotClockStart] = now;
        start = now;
    }
    const int64_t elapsed = static_cast<int64_t>(now) - start;
    // A clock set back makes elapsed negative, which also fails this test, so no car moves.
    if (secondsLeft() >= 1 && elapsed >= 60) {
        // One save for the whole catch-up rather than one per try: the same record results.
        const int64_t minutes = std::min<int64_t>(elapsed / 60, kMaxMinutes);
        for (int64_t minute = 0; minute < minutes; ++minute) {
            for (int car = 1; car <= kComputerCars; ++car) {
                // Asked again before each try, because the car that just moved may have taken the
                // last place.
                if (isRaceOpen()) {
                    tryCar(car, randomInt());
                    // The number of minutes is already fixed, so moving the start here does not
                    // shorten the loop. 150 s give two rounds, and the next count begins at `now`.
                    configs[SlotClockStart] = now;
                }
            }
        }
    }
    saveConfig();
}

void LayerCarRace::tryCarStep(int k) {
    // Needed even when no car moves: the save below would otherwise write an empty vector over the
    // stored record.
    ensureLoaded();
    // A closed race moves no car, whichever car is asked.
    if (k >= 0 && k < kComputerCars && isRaceOpen()) {
        tryCar(k + 1, randomInt());
    }
    saveConfig();
}

void LayerCarRace::advancePlayer() {
    ensureLoaded();
    if (isRaceOpen() && slot(SlotPlayerStep) <= kFinishStep - 1) {
        moveCar(0);
    }
    saveConfig();
}

bool LayerCarRace::canAutoShowStart() {
    return kStartPopupBuilt && startShowDue();
}

bool LayerCarRace::canAutoShow() {
    return kScreenBuilt && autoShowDue();
}

bool LayerCarRace::startShowDue() {
    return secondsLeft() >= 1 && slot(SlotStartShown) == 0;
}

bool LayerCarRace::autoShowDue() {
    if (secondsLeft() < 1) {
        return false;
    }
    // The player's raw step is capped here since playerStep does not cap it; otherwise finished
    // cars' extra steps would count as undrawn movement. Step 5 with 1 drawn is due, step 4 is
    // not.
    if (std::min(playerStep(), kFinishStep) - playerShownStep() > 3) {
        return true;
    }
    for (int k = 1; k <= kComputerCars; ++k) {
        if (carStep(k) - carShownStep(k) > 3) {
            return true;
        }
    }
    return false;
}

void LayerCarRace::markStartShown() {
    ensureLoaded();
    configs[SlotStartShown] = 1;
    saveConfig();
}

bool LayerCarRace::canGiveReward() {
    // playerRank is also 0 for a player who never moved; the shown step of at least 15 is what
    // rules that case out.
    return playerRank() <= kPlaces - 1 && slot(SlotRewardGiven) == 0 &&
           playerShownStep() > kFinishStep - 1;
}

LayerCarRace* LayerCarRace::create() {
    return nullptr;
}
