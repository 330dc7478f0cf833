#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

#include <string>

// The game HUD's counter of the tokens a ticket event collected in the level being played.
// The count itself is the event's own static (its counter class names it); this base keeps
// the HUD placeholder and the text. The ticket flight comes with the counter's picture:
// until then a collected token counts and shows at once.
class NodeTicketCounter : public engine::Node {
public:
    // Takes over the HUD's placeholder and adds itself to `host`: both are visible only
    // while the event runs (1 s or more left). Starts the level's count at 0 and shows it.
    // A missing placeholder or host is logged; the count still starts at 0.
    void bindNode(engine::Node* placeholder, engine::Node* host);
    // Shows "x" followed by the count.
    void refresh();
    // `n` tokens collected on a card at the world point `from`: they count at once.
    void flyTickets(const engine::Vec2& from, int n);

    const std::string& text() const { return text_; }
    engine::Node* placeholder() const { return placeholder_.get(); }

protected:
    // The event's static count of this level.
    virtual int& levelCount() const = 0;
    virtual bool isRunning() const = 0;
    virtual const char* counterName() const = 0;

private:
    engine::RefPtr<engine::Node> placeholder_;
    std::string text_;
};
