/*
 * Drives a token counter through a placeholder node and the label inside it. The count and the
 * event check come from the derived class, through tally() and eventRunning(). bindNode finds the
 * label and restarts the count, flyTickets changes the count, and both end in refresh. Without a
 * label the counting still works and only the display is skipped.
 */
#include "minigames/NodeMiniGameTicketCounter.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameState.h"
#include "services/UiNameTable.h"

#include <string>

void NodeMiniGameTicketCounter::bindNode(engine::Node* counterNode, engine::Node* parent) {
    counterNode_ = counterNode;
    // Cleared first, so a failed lookup cannot leave the label of an earlier placeholder in use.
    text_ = nullptr;
    if (counterNode != nullptr) {
        counterNode->setVisible(eventRunning());
        const std::string holderName = resourceName(kTextHolderEntry);
        engine::Node* holder =
            holderName.empty() ? nullptr : counterNode->getChildByName(holderName);
        if (holder != nullptr) {
            text_ = holder->getChildByName<engine::ui::Text>("Text");
        }
        if (text_ == nullptr) {
            engine::Log::missingAsset("widget", "ticket counter label " + holderName + "/Text");
        }
    } else {
        engine::Log::warning("ticket counter bound without a placeholder");
    }
    // Added only while it has no parent, so binding again does not add the counter twice.
    if (parent != nullptr && getParent() == nullptr) {
        parent->addChild(this);
    }
    tally() = 0;
    refresh();
}

void NodeMiniGameTicketCounter::refresh() {
    if (text_ != nullptr) {
        text_->setString("x" + std::to_string(tally()));
    }
}

void NodeMiniGameTicketCounter::flyTickets(const engine::Vec2& /*worldPoint*/, int n) {
    tally() = MiniGameState::addClamped(tally(), n);
    refresh();
}
