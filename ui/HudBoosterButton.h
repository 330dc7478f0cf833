#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
namespace ui {
class Text;
}
} // namespace engine

// What the buttons of the level's HUD share: an editor node taken over at bind, its
// timeline (stretches of it show and hide the button), a button that ignores every touch
// while the card table's input lock is set and otherwise acts on release, and for the
// booster buttons a count badge (items owned) or a price panel (no item: the coin price).
class HudBoosterButton : public engine::Node {
public:
    bool init() override;
    ~HudBoosterButton() override;

    engine::Node* getEditorNode() const { return editorNode_; }
    engine::ActionTimeline* getTimeline() const { return timeline_.get(); }
    engine::ui::Widget* getButton() const { return button_; }
    engine::Node* getBadge() const { return badge_; }
    engine::Node* getPricePanel() const { return pricePanel_; }
    // Shown by its last show or hide (a button starts hidden unless it binds shown).
    bool isShown() const { return shown_; }

protected:
    // Adds this widget to `parent`, runs the timeline of UI-name entry `timelineEntry` on
    // the editor node stopped at `stopFrame`, and takes the panel (entry 3) and the button
    // (`buttonEntry`) with its touches. False, with a log line, without an editor node or a
    // parent.
    bool bindParts(engine::Node* editorNode, engine::Node* parent, int timelineEntry, int stopFrame,
                   int buttonEntry, const char* what);
    // Takes the glow (405), the badge (406) and the price panel (407) with its label.
    void bindBoosterParts();
    // The badge with the count and text row 15 while `count` ≥ 1, else the price panel.
    void showCountOrPrice(int count, int price);
    void playStretch(int from, int to);
    // The action of a release; the input lock has been checked and the feedback shown.
    virtual void onRelease() = 0;

    // The node named by UI-name entry `entry` anywhere under `root`.
    static engine::Node* find(engine::Node* root, int entry);
    // A label: the node itself when it is a text, else its child "Text".
    static engine::ui::Text* labelOf(engine::Node* node);

    engine::RefPtr<engine::ActionTimeline> timeline_;
    engine::Node* editorNode_ = nullptr;
    engine::Node* parent_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::ui::Widget* button_ = nullptr;
    // Holds the button so that its touches can be let go of when the widget goes first.
    engine::RefPtr<engine::ui::Widget> heldButton_;
    engine::Node* glow_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* pricePanel_ = nullptr;
    engine::ui::Text* priceLabel_ = nullptr;
    bool shown_ = false;

private:
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
};
