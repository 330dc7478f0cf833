#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/ui/Text.h"

#include <string>

// The game HUD's counter of the tokens one event collects in the level being played. It
// takes over an editor placeholder (visible while the event runs), shows "x" and the count
// in the placeholder's label, and counts the tokens of played cards. Each event keeps its
// count in a static of its own counter class, read by the level-complete panel and the quit
// confirmation. The ticket flight comes with the counter's picture: until then a collected
// token counts and shows at once.
class NodeTicketCounter : public engine::Node {
public:
    // The entry of the count label's holder inside the placeholder ("Text" below it).
    static constexpr int kTextHolderEntry = 1468;

    // Keeps the placeholder, adds this counter to `parent`, sets the count of this level to
    // 0 and shows it. A missing placeholder or label is logged; the count still starts.
    void bindNode(engine::Node* placeholder, engine::Node* parent);
    // Shows "x" and the count.
    void refresh();
    // A restart of the card level ("restart_game"): the count of this level goes back to 0
    // and shows. The runner's counter keeps its count.
    virtual void onLevelRestart();
    // `n` tokens collected on a card at `worldPoint`: they count at once. A negative `n` is
    // logged and ignored.
    void flyTickets(const engine::Vec2& worldPoint, int n);

    const std::string& text() const { return text_; }
    engine::Node* placeholder() const { return placeholder_.get(); }

protected:
    // The event's static count of this level.
    virtual int& tally() = 0;
    virtual bool eventRunning() const = 0;

private:
    engine::RefPtr<engine::Node> placeholder_;
    engine::RefPtr<engine::ui::Text> label_;
    std::string text_;
};
