#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/ui/Text.h"

// The in-level counter of one event's tokens on the game HUD: it takes over an editor
// placeholder, shows "x" and the tokens collected in this level, and counts the tokens of
// played cards. Each event's counter keeps its count in a static of its own class, read by
// the level-complete panel and the quit confirmation.
class NodeMiniGameTicketCounter : public engine::Node {
public:
    // The entry of the count label inside the placeholder ("Text" below it).
    static constexpr int kTextHolderEntry = 1468;

    // Keeps the placeholder, visible while the event runs, adds this counter to `parent`,
    // sets the count of this level to 0 and refreshes.
    void bindNode(engine::Node* counterNode, engine::Node* parent);
    // Shows "x" and the count.
    void refresh();
    // Counts n more tokens at once; the number follows.
    void flyTickets(const engine::Vec2& worldPoint, int n);

    engine::Node* counterNode() const { return counterNode_.get(); }

protected:
    virtual int& tally() = 0;
    virtual bool eventRunning() const = 0;

private:
    engine::RefPtr<engine::Node> counterNode_;
    engine::RefPtr<engine::ui::Text> text_;
};
