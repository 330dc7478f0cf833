#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class Text;
}
} // namespace engine

// The coin balance and the coin counter widget of the lobby, the game HUD and the shops.
//
// The balance is "gold_count" (5000 at first start): never stored below 0, and a sum past
// the int range saturates rather than wrapping. Every change posts "gold_count_change",
// on which every bound counter shows the new balance. A tap on a counter posts
// "show_coins_store" for the running scene to open the coin store.
class ItemCoinCounter : public engine::Node {
public:
    static constexpr int kStartCoins = 5000;
    // Coin flights aim this far left of a counter's node.
    static constexpr float kTargetOffsetX = -84;
    static constexpr int kFlightCoins = 12;
    static constexpr float kFlightSeconds = 1.5f;

    static int coins();
    // Adds n coins (n may be negative); posts "gold_count_change" also for n = 0.
    static void addCoins(int n);
    // Twelve coins fly from `from` to `to` (points of `parent`) and credit amount / 12 each
    // as they land; the rest of the division follows 0.1 s after the last one. The flight
    // credits the amount itself. Coins still in the air when the parent goes are not paid.
    static void flyCoins(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount);

    // The world point 84 px left of the counter bound last: where flights without a counter
    // at hand aim.
    static engine::Vec2 endPos;

    static ItemCoinCounter* create();
    bool init() override;
    ~ItemCoinCounter() override;

    // Takes over the counter's editor node: the button inside it opens the coin store, its
    // label shows the balance. Adds this widget to `parent`.
    void bindNode(engine::Node* editorNode, engine::Node* parent);
    void refresh();

    engine::Node* getEditorNode() const { return editorNode_; }
    engine::ui::Text* getLabel() const { return label_; }

private:
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::RefPtr<engine::ActionTimeline> timeline_;
    engine::ui::Widget* button_ = nullptr;
    // Holds the button so that its touches can be let go of when the widget goes first.
    engine::RefPtr<engine::ui::Widget> heldButton_;
    engine::Node* editorNode_ = nullptr;
    engine::ui::Text* label_ = nullptr;
    engine::Node* parent_ = nullptr;
};
