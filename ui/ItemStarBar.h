#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/scene/ActionTimeline.h"

#include <array>

namespace engine {
namespace ui {
class LoadingBar;
}
} // namespace engine

// The HUD's score bar with its three stars. The bar climbs 20 percent a second towards the
// level's score (the third star score is the full bar) and lights each star it passes.
// The level's score, its stars and the counts the level's end reads are statics, kept for
// the popups after the HUD.
class ItemStarBar : public engine::Node {
public:
    static constexpr int kTimelineEntry = 431;
    static constexpr float kClimbPerSecond = 20;

    // The score of the level being played.
    static int score;
    // Stars earned, 0 to 3: lit by the bar, raised by updateStars, never lowered.
    static int starsCount;
    // Cards left on the table, set by the card table after every move.
    static int tableLeft;
    // Stock cards left at the win, set by the card table when the fly-off starts.
    static int leftCardsCount;

    static ItemStarBar* create();
    bool init() override;
    ~ItemStarBar() override;

    // The bar bound last, nullptr when it is gone.
    static ItemStarBar* getInstance();

    // Takes over the bar's editor node, makes this the current bar and starts it at 0.
    void bindNode(engine::Node* editorNode, engine::Node* parent);
    void update(float dt) override;

    // Adds to the score; the bar climbs towards it.
    static void addScore(int n);
    // The stars the score earns by the level's star scores (never fewer than now).
    static void updateStars();
    static int stars();
    // Score and stars 0, the bar empty, the marker hidden, the star lights gone.
    static void reset();

    engine::ui::LoadingBar* getBar() const { return bar_; }
    engine::Node* getMarker() const { return marker_; }
    engine::Node* getStarMark(int i) const {
        return i >= 0 && i < 3 ? marks_[static_cast<std::size_t>(i)] : nullptr;
    }

private:
    void clear();
    void lightStar(int i);

    engine::RefPtr<engine::ActionTimeline> timeline_;
    engine::Node* editorNode_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    std::array<engine::Node*, 3> marks_{};
};
