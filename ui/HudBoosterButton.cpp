/*
 * Finds the parts of a HUD button by their UI-name entries and connects them to the widget. A
 * subclass calls bindParts first and bindBoosterParts after it, since the second searches the
 * editor node that the first stores. Touches then pass through onButtonTouch, which filters them
 * and calls the subclass's onRelease. Parts that are not found stay null, and the methods that use
 * them skip them.
 */
#include "ui/HudBoosterButton.h"

#include "cardgame/LayerCardTable.h"
#include "engine/base/Log.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "engine/ui/Text.h"
#include "services/Localization.h"
#include "services/TextTable.h"
#include "services/UiNameTable.h"
#include "ui/ButtonFeedback.h"
#include "ui/EntryTimeline.h"

namespace {

constexpr int kPanelEntry = 3;
constexpr int kGlowEntry = 405;
constexpr int kBadgeEntry = 406;
constexpr int kPricePanelEntry = 407;
// "free" after the count on the badge.
constexpr int kBadgeTextRow = 15;

} // namespace

bool HudBoosterButton::init() {
    return Node::init();
}

HudBoosterButton::~HudBoosterButton() {
    // The listener holds a bare `this`, and the button may outlive the widget. Without this step a
    // later touch would call into a destroyed object.
    if (heldButton_) {
        heldButton_->addTouchEventListener(nullptr);
    }
}

engine::Node* HudBoosterButton::find(engine::Node* root, int entry) {
    const std::string name = resourceName(entry);
    // An empty name means the entry has none, so no search is made for it.
    return root != nullptr && !name.empty() ? engine::SceneHelper::seekNodeByName(root, name)
                                            : nullptr;
}

engine::ui::Text* HudBoosterButton::labelOf(engine::Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
        return text;
    }
    return node->getChildByName<engine::ui::Text>("Text");
}

// Returns true even when the button is missing: the widget is then in the HUD and can show its
// parts, but gets no touches. On false nothing has been stored or added, so the caller must stop
// there.
bool HudBoosterButton::bindParts(engine::Node* editorNode, engine::Node* parent, int timelineEntry,
                                 int stopFrame, int buttonEntry, const char* what) {
    if (editorNode == nullptr || parent == nullptr) {
        engine::Log::warning(std::string(what) + ": no " +
                             (editorNode == nullptr ? "editor node" : "parent") +
                             " to bind, the button stays out of the HUD");
        return false;
    }
    editorNode_ = editorNode;
    parent_ = parent;
    parent->addChild(this);
    timeline_ = runEntryTimeline(editorNode, timelineEntry, stopFrame);
    panel_ = find(editorNode, kPanelEntry);
    button_ = dynamic_cast<engine::ui::Widget*>(
        find(panel_ != nullptr ? panel_ : editorNode, buttonEntry));
    if (button_ != nullptr) {
        heldButton_ = button_;
        button_->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) {
                onButtonTouch(sender, type);
            });
    } else {
        engine::Log::warning(std::string(what) + ": its node has no button " +
                             resourceName(buttonEntry) + ", it cannot be tapped");
    }
    return true;
}

void HudBoosterButton::bindBoosterParts() {
    glow_ = find(editorNode_, kGlowEntry);
    badge_ = find(editorNode_, kBadgeEntry);
    pricePanel_ = find(editorNode_, kPricePanelEntry);
    priceLabel_ =
        pricePanel_ != nullptr ? pricePanel_->getChildByName<engine::ui::Text>("Text") : nullptr;
}

// Exactly one of badge and price panel is visible, as far as both exist. The text of the hidden
// one is left as it was: with a count of 2 only the badge text is set, with 0 only the price.
void HudBoosterButton::showCountOrPrice(int count, int price) {
    const bool owned = count >= 1;
    if (badge_ != nullptr) {
        badge_->setVisible(owned);
        if (engine::ui::Text* label = labelOf(badge_); owned && label != nullptr) {
            setLocalizedText(label, std::to_string(count) + " " + getStringById(kBadgeTextRow));
        }
    }
    if (pricePanel_ != nullptr) {
        pricePanel_->setVisible(!owned);
    }
    if (!owned && priceLabel_ != nullptr) {
        priceLabel_->setString(TextTable::withThousands(price));
    }
}

void HudBoosterButton::playStretch(int from, int to) {
    if (timeline_) {
        timeline_->gotoFrameAndPlay(from, to, false);
    }
}

// The lock is tested before the feedback, so a touch that comes while it is set changes neither
// the look nor anything else.
void HudBoosterButton::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (LayerCardTable::isForbid) {
        return;
    }
    if (applyButtonFeedback(sender, type)) {
        onRelease();
    }
}
