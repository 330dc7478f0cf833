/*
 * Fills a run's slots from its right end down to slot 0 and picks the kind and length of the next
 * run. Completing a run blocks advance until newRound; neither stepBack nor clear lifts that
 * block. countReward belongs before newRound, because the mode decides the next kind.
 */
#include "ui/StreakRun.h"

#include <algorithm>

void StreakRun::newRound(long random) {
    // Mode 1 flips the kind left by the previous round, so that must still be in place here. A
    // draw has to be non-negative to keep the remainder in the default case within 0 to 2.
    switch (mode_) {
    case 0:
        rewardKind_ = random % 100 <= 89 ? 1 : 0;
        break;
    case 1:
        rewardKind_ = rewardKind_ == 0 ? 1 : 0;
        break;
    case 2:
        rewardKind_ = 2;
        break;
    default:
        rewardKind_ = static_cast<int>(random % 3);
        break;
    }
    length_ = 4 + rewardKind_;
    progress_ = 0;
    rewardPending_ = false;
    slots_.fill(0);
}

StreakRun::Step StreakRun::advance(int cardKind) {
    Step step;
    // A complete run waits for its next round; a step now would land outside the slots.
    if (rewardPending_ || progress_ >= length_) {
        return step;
    }
    ++progress_;
    step.taken = true;
    // In a run of 5 the first step fills slot 4 and the fifth slot 0.
    step.slot = length_ - progress_;
    step.value = cardKind == kWildKind ? kWildValue : cardKind + 1;
    slots_[static_cast<std::size_t>(step.slot)] = step.value;
    step.oneShort = length_ >= 6 && progress_ == length_ - 1;
    if (progress_ == length_) {
        step.complete = true;
        rewardPending_ = true;
    }
    return step;
}

int StreakRun::stepBack() {
    if (progress_ <= 0) {
        return -1;
    }
    // Taken before progress drops, this is the slot the last step filled.
    const int slot = length_ - progress_;
    if (slot >= 0 && slot < kSlots) {
        slots_[static_cast<std::size_t>(slot)] = 0;
    }
    --progress_;
    return slot;
}

void StreakRun::clear() {
    progress_ = 0;
    slots_.fill(0);
}
