/*
 * Binds a ticket counter to a placeholder and keeps its label showing "x" and the tally. A missing
 * placeholder or label is passed over without a log entry, and the tally is still reset and
 * counted.
 */
#include "minigames/NodeTicketCounter.h"

#include "engine/ui/Text.h"
#include "minigames/MiniGameState.h"
#include "services/UiNameTable.h"

#include <string>

void NodeTicketCounter::bindNode(engine::Node* counterNode, engine::Node* parent) {
    counterNode_ = counterNode;
    // Forgets the label of an earlier binding before the new lookup, which may find none.
    text_ = nullptr;
    if (counterNode_ != nullptr) {
        counterNode_->setVisible(eventRunning());
        const std::string holderName = resourceName(kTextHolderEntry);
        engine::Node* holder =
            holderName.empty() ? nullptr : counterNode_->getChildByName(holderName);
        if (holder != nullptr) {
            text_ = holder->getChildByName<engine::ui::Text>("Text");
        }
    }
    // A counter that already has a parent stays where it is when bound again.
    if (parent != nullptr && getParent() == nullptr) {
        parent->addChild(this);
    }
    tally() = 0;
    refresh();
}

void NodeTicketCounter::refresh() {
    if (text_ != nullptr) {
        text_->setString("x" + std::to_string(tally()));
    }
}

void NodeTicketCounter::flyTickets(const engine::Vec2& /*worldPoint*/, int n) {
    tally() = MiniGameState::addClamped(tally(), n);
    refresh();
}
