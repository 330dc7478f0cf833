/*
 * Ties a token count to the label of an editor placeholder. The number is not stored here: tally()
 * returns a reference to storage chosen by the subclass, so assigning through it changes the
 * event's count directly. The methods that change the count call refresh afterwards, which
 * rebuilds the text and the label from it.
 */
#include "ui/NodeTicketCounter.h"

#include "engine/base/Log.h"
#include "services/ClampedInt.h"
#include "services/UiNameTable.h"

void NodeTicketCounter::bindNode(engine::Node* placeholder, engine::Node* parent) {
    placeholder_ = placeholder;
    // Cleared first, so that binding again cannot keep writing to the label of the former
    // placeholder.
    label_ = nullptr;
    const bool running = eventRunning();
    if (placeholder != nullptr) {
        placeholder->setVisible(running);
        const std::string holderName = resourceName(kTextHolderEntry);
        engine::Node* holder =
            holderName.empty() ? nullptr : placeholder->getChildByName(holderName);
        if (holder != nullptr) {
            label_ = holder->getChildByName<engine::ui::Text>("Text");
        }
        if (label_ == nullptr) {
            engine::Log::missingAsset("widget", "ticket counter label " + holderName + "/Text");
        }
    } else {
        engine::Log::warning("ticket counter bound without a placeholder");
    }
    setVisible(running);
    // The check for an existing parent lets the counter be bound again without being added twice.
    if (parent != nullptr && getParent() == nullptr) {
        parent->addChild(this);
    }
    tally() = 0;
    refresh();
}

void NodeTicketCounter::refresh() {
    text_ = "x" + std::to_string(tally());
    if (label_ != nullptr) {
        label_->setString(text_);
    }
}

void NodeTicketCounter::onLevelRestart() {
    tally() = 0;
    refresh();
}

void NodeTicketCounter::flyTickets(const engine::Vec2& /*worldPoint*/, int n) {
    if (n < 0) {
        engine::Log::warning("ticket counter: " + std::to_string(n) + " tokens on a card ignored");
        return;
    }
    tally() = ClampedInt::add(tally(), n);
    refresh();
}
