#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine {
namespace ui {
class Text;
}
} // namespace engine

// One start-booster slot of the level-start popup (GameItem 3 to 6). A tap picks or unpicks
// an owned booster; without one it buys one at its coin price and picks it (the coin store
// is asked for when the balance is short). Locked below its unlock level; while its timed
// item runs the booster is picked for free and the slot cannot be tapped.
class ItemStartBoosterSlot : public engine::Node {
public:
    static constexpr int kTimelineEntry = 491;

    // Takes one booster of `kind` when one is owned and its timed item does not run. The
    // card table calls it for each picked booster after the deal.
    static void consume(int kind);

    static ItemStartBoosterSlot* create();
    bool init() override;
    ~ItemStartBoosterSlot() override;

    // The slot's GameItem, set before binding.
    void setKind(int kind) { kind_ = kind; }
    int getKind() const { return kind_; }

    void bindNode(engine::Node* editorNode, engine::Node* parent);
    void refresh();

    bool isPicked() const;
    engine::ui::Widget* getButton() const { return button_; }
    engine::Node* getIcon() const { return icon_; }
    engine::Node* getPricePanel() const { return pricePanel_; }
    engine::Node* getTimerPanel() const { return timerPanel_; }

private:
    void setPicked(bool picked);
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void onRelease();

    int kind_ = 3;
    engine::RefPtr<engine::ActionTimeline> timeline_;
    engine::Node* editorNode_ = nullptr;
    engine::ui::Widget* button_ = nullptr;
    // Holds the button so that its touches can be let go of when the widget goes first.
    engine::RefPtr<engine::ui::Widget> heldButton_;
    engine::Node* icon_ = nullptr;
    engine::Node* selected_ = nullptr;
    engine::Node* pricePanel_ = nullptr;
    engine::ui::Text* priceLabel_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* badgeLabel_ = nullptr;
    engine::Node* check_ = nullptr;
    engine::Node* timerPanel_ = nullptr;
    engine::ui::Text* timerLabel_ = nullptr;
    std::array<engine::Node*, 4> pictures_{};
};
