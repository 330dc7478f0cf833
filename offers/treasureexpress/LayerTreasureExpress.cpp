/*
 * Keeps the express board's tickets, wheel position, spin results and round in `configs`, a cached
 * copy of the saved list. Access goes through `state`, which loads the list when its size is
 * wrong, and changes are saved at once. For a spin, `drawSpinSteps` chooses the distance from the
 * recorded results, and `recordSpin` stores the slot reached, which the next draw depends on.
 */
#include "offers/treasureexpress/LayerTreasureExpress.h"

#include "engine/base/Log.h"
#include "engine/platform/Random48.h"
#include "offers/SavedConfig.h"
#include "services/ClampedInt.h"

#include <algorithm>

std::vector<int> LayerTreasureExpress::configs;
OfferEndTime LayerTreasureExpress::endTime(LayerTreasureExpress::kEndTimeKey,
                                           LayerTreasureExpress::kWindow);

int LayerTreasureExpress::secondsLeft() {
    return endTime.secondsLeft();
}

void LayerTreasureExpress::setEndTime(int64_t end) {
    endTime.set(end);
}

void LayerTreasureExpress::loadConfig() {
    configs = SavedConfig::load(kConfigKey, kConfigSize);
}

void LayerTreasureExpress::saveConfig() {
    SavedConfig::save(kConfigKey, state());
}

std::vector<int>& LayerTreasureExpress::state() {
    // The empty vector before first use fails this test too, so the first access loads the store.
    if (configs.size() != kConfigSize) {
        loadConfig();
    }
    return configs;
}

int LayerTreasureExpress::tickets() {
    return std::max(0, state()[Tickets]);
}

int LayerTreasureExpress::freeBoardChanges() {
    return state()[FreeChanges];
}

int LayerTreasureExpress::wheelIndex() {
    const int stored = state()[WheelIndex] % kSlots;
    // The remainder of a negative number is negative in C++, so a stored -1 becomes the last slot.
    return stored < 0 ? stored + kSlots : stored;
}

int LayerTreasureExpress::spinsDone() {
    return std::clamp(state()[SpinsDone], 0, kBoxes);
}

int LayerTreasureExpress::result(int i) {
    return i >= 0 && i < kBoxes ? state()[Result0 + i] : -1;
}

int LayerTreasureExpress::roundCount() {
    return state()[RoundCount];
}

void LayerTreasureExpress::addTickets(int n) {
    state()[Tickets] = std::max(0, ClampedInt::add(tickets(), n));
    saveConfig();
}

int LayerTreasureExpress::rewardCount(int slot) {
    if (slot < 0 || slot >= kSlots) {
        return 0;
    }
    // `reset` raises the round by one, so successive boards alternate between the two tables.
    return roundCount() % 2 != 0 ? rewardCount1[slot] : rewardCount0[slot];
}

void LayerTreasureExpress::reset() {
    // Read before `configs` is replaced, or the old round would be lost.
    const int nextRound = ClampedInt::add(roundCount(), 1);
    // The list must have `kConfigSize` entries, because `saveConfig` goes through `state`, which
    // would reload over a list of another size.
    configs = {10, 1, 8, 0, 0, 0, 0, 0, nextRound};
    saveConfig();
}

int LayerTreasureExpress::drawSpinSteps() {
    const int from = wheelIndex();
    const int done = spinsDone();
    const auto hasCoinSlot = [](int spins) {
        for (int i = 0; i < spins; ++i) {
            if (isCoinSlot(result(i))) {
                return true;
            }
        }
        return false;
    };
    // Lands on slot 2 or slot 8, one as likely as the other.
    const auto coinSlotSteps = [from] {
        // From position 4 this gives 9 or 15 steps, so position plus steps is 13 or 19 wherever
        // the wheel stands.
        return 13 - from + 6 * static_cast<int>(engine::Random48::next() % 2);
    };
    int steps = static_cast<int>(engine::Random48::next() % kSlots);
    // After two spins without a coin slot, draws 0 to 49 out of 100 force one; after three
    // without, it is forced outright.
    if (done == 2 && !hasCoinSlot(2)) {
        if (engine::Random48::next() % 100 <= 49) {
            steps = coinSlotSteps();
        }
    } else if (done == 3 && !hasCoinSlot(3)) {
        steps = coinSlotSteps();
    }
    return steps;
}

void LayerTreasureExpress::recordSpin(int slot) {
    if (slot < 0 || slot >= kSlots) {
        engine::Log::warning("treasure express: no wheel slot " + std::to_string(slot));
        return;
    }
    std::vector<int>& s = state();
    // Once all boxes are filled, another spin overwrites the last one instead of running into the
    // field behind it.
    const int box = std::min(spinsDone(), kBoxes - 1);
    s[WheelIndex] = slot;
    s[Result0 + box] = slot;
    s[SpinsDone] = std::min(spinsDone() + 1, kBoxes);
    saveConfig();
}

LayerTreasureExpress* LayerTreasureExpress::create() {
    return nullptr;
}

void LayerTreasureExpress::refresh() {}
