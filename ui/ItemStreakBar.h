#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/scene/ActionTimeline.h"
#include "ui/StreakRun.h"

#include <array>

// The HUD's streak bar: the run of cards played in a row, filled from the right, and the
// reward the run pays when complete (100 coins, a card or a wild card into the stock). A
// second after a reward the next run is drawn; steps in that second are ignored.
class ItemStreakBar : public engine::Node {
public:
    static constexpr int kTimelineEntry = 423;
    static constexpr int kRewardCoins = 100;
    static constexpr float kNextRoundSeconds = 1.0f;

    static ItemStreakBar* create();
    bool init() override;

    // Takes over the bar's editor node and draws its first run.
    void bindNode(engine::Node* editorNode, engine::Node* parent);
    void refresh();
    // Draws the next run from the rewards paid so far.
    void newRound();
    // A card of kind `cardKind` was played; true when a run of 6 or more is one step short
    // of its reward. Nothing while the bar is hidden.
    bool advance(int cardKind);
    // An undo of a played card.
    void stepBack();
    // The run broke (a draw).
    void clear();

    const StreakRun& run() const { return run_; }
    // Takes over another bar's run and redraws (the guide's copy of the bar).
    void copyRun(const StreakRun& other);
    engine::Node* getSlot(int i) const {
        return i >= 0 && i < StreakRun::kSlots ? slots_[static_cast<std::size_t>(i)] : nullptr;
    }
    engine::Node* getBackground() const { return background_; }
    engine::Node* getRewardPicture() const { return reward_; }

private:
    struct SlotParts {
        engine::Node* picture = nullptr;
        engine::Node* frame = nullptr;
    };
    void payReward();
    void startNextRound();
    void showSlotValue(const SlotParts& parts, int value);

    StreakRun run_;
    engine::RefPtr<engine::ActionTimeline> timeline_;
    engine::Node* editorNode_ = nullptr;
    engine::Node* parent_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Node* background_ = nullptr;
    engine::Node* reward_ = nullptr;
    std::array<engine::Node*, StreakRun::kSlots> slots_{};
    std::array<SlotParts, StreakRun::kSlots> parts_{};
    float boundWidth_ = 0;
    int spacing_ = 0;
};
