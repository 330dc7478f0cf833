#pragma once

#include <array>

// The run of the streak bar: its reward kind and length, how far the player got, and the
// values shown in its six slots. Rewards pay when the run is complete; until the bar has
// drawn the next run (a second later) the finished run takes no further steps.
class StreakRun {
public:
    static constexpr int kSlots = 6;
    // Slot values: 1..4 a suit, 7 the wild card, 0 empty.
    static constexpr int kWildKind = 5;
    static constexpr int kWildValue = 7;

    // What one step did.
    struct Step {
        bool taken = false; // false: the step was ignored
        int slot = -1;      // the slot it filled
        int value = 0;
        bool oneShort = false; // a run of 6 or more is one step from its reward
        bool complete = false; // the run is complete: pay its reward
    };

    // Draws the next run from the mode (the rewards paid so far): mode 0 pays cards
    // (kind 1) nine times in ten, else coins (kind 0); mode 1 the other of the two; mode 2
    // wild cards (kind 2); later modes any of the three. Lengths 4, 5, 6 by kind. Clears
    // the progress, the slots and the pending reward. `random` is the draw it may need.
    void newRound(long random);
    // Whether newRound takes its draw in the current mode (modes 0 and 3 on).
    bool needsDraw() const { return mode_ == 0 || mode_ >= 3; }
    // A paid run: one more reward counts towards the mode of the next run.
    void countReward() { ++mode_; }

    // A card of `cardKind` was played.
    Step advance(int cardKind);
    // Takes the last step back; the slot it cleared, or -1.
    int stepBack();
    // The run broke: no progress, empty slots; length and kind stay.
    void clear();

    int length() const { return length_; }
    int rewardKind() const { return rewardKind_; }
    int progress() const { return progress_; }
    int mode() const { return mode_; }
    bool isRewardPending() const { return rewardPending_; }
    int slot(int i) const { return i >= 0 && i < kSlots ? slots_[static_cast<std::size_t>(i)] : 0; }
    // Takes over another run (the guide's copy of the bar).
    void copyFrom(const StreakRun& other) { *this = other; }

private:
    int length_ = 5;
    int rewardKind_ = 1;
    int progress_ = 0;
    int mode_ = 0;
    bool rewardPending_ = false;
    std::array<int, kSlots> slots_{};
};
