/*
 * Loads a notice popup from an editor scene, fills in its localized texts and removes it after a
 * tap on one of its buttons. The init() that takes a file does the loading and can succeed once
 * per popup. It plays the opening frames, then binds the buttons, then sets the texts. A tap goes
 * through onButtonTouch() to close(), which plays the closing frames of the same timeline and
 * removes the layer after a delay.
 */
#include "ui/LayerNotice.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "engine/ui/Text.h"
#include "services/Layout.h"
#include "services/Localization.h"
#include "services/Sound.h"
#include "services/UiNameTable.h"
#include "services/UiNodes.h"
#include "ui/ButtonFeedback.h"

namespace {

// UI-name entries of the notice scenes.
constexpr int kBackdropEntry = 1;
constexpr int kPanelEntry = 3;
constexpr int kPanelInnerEntry = 4;
constexpr int kCloseButtonEntry = 5;
constexpr int kBodyEntry = 19;
constexpr int kTitleEntry = 20;
constexpr int kActionButtonEntry = 80;
constexpr const char* kTextChild = "Text";

constexpr float kWideShift = 80;
constexpr engine::Color4B kBackdropColor(0, 0, 0, 150);

engine::ui::Text* textChild(engine::Node* parent) {
    return parent != nullptr ? parent->getChildByName<engine::ui::Text>(kTextChild) : nullptr;
}

} // namespace

LayerNotice* LayerNotice::create() {
    return engine::create<LayerNotice>();
}

bool LayerNotice::init() {
    if (!Layer::init()) {
        return false;
    }
    playEffect("RoRestri_cha_missing");
    return true;
}

bool LayerNotice::init(const std::string& file, int titleTextId, int bodyTextId, int buttonTextId,
                       int bodyLines) {
    // root_ is set only after a successful load, so a call that failed to load can be repeated,
    // while a second call after a success changes nothing.
    if (root_ != nullptr) {
        engine::Log::warning("notice popup: already shows a scene, " + file + " is not loaded");
        return false;
    }
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* root = engine::CSLoader::createNode(file, timeline);
    if (root == nullptr) {
        return false; // the loader has said why
    }
    root_ = root;
    root_->setPositionX(isWideScreen() ? kWideShift : 0);
    addChild(root_);
    // A scene may come without a timeline; the popup then appears without an opening animation.
    // The pointer is kept because close() plays its closing frames from it.
    if (timeline != nullptr) {
        timeline_ = timeline;
        root_->runAction(timeline);
        timeline->gotoFrameAndPlay(kOpenFrom, kOpenTo, false);
    }
    addBackdrop();

    engine::Node* panel = childByEntry(childByEntry(root_, kPanelEntry), kPanelInnerEntry);
    // Has to run before the texts are set, since it also finds the action button's label.
    bindButtons(panel);
    title_ = textChild(findByEntry(panel, kTitleEntry));
    body_ = dynamic_cast<engine::ui::Text*>(findByEntry(panel, kBodyEntry));
    if (title_ != nullptr) {
        setLocalizedText(title_, titleTextId);
    }
    if (buttonText_ != nullptr) {
        setLocalizedText(buttonText_, buttonTextId);
    }
    if (body_ != nullptr) {
        // Two or more lines use the overload that takes a line count; 0 or 1 sets the text
        // plainly.
        if (bodyLines >= 2) {
            setLocalizedText(body_, bodyTextId, bodyLines);
        } else {
            setLocalizedText(body_, bodyTextId);
        }
    }
    return true;
}

// Dims what lies behind the popup with black at alpha 150 of 255, about 59 percent. The layer
// takes the backdrop node's size.
void LayerNotice::addBackdrop() {
    engine::Node* backdrop = childByEntry(root_, kBackdropEntry);
    if (backdrop == nullptr) {
        return;
    }
    const engine::Size size = backdrop->getContentSize();
    // Behind the backdrop node's own content.
    backdrop->addChild(engine::LayerColor::create(kBackdropColor, size.width, size.height), -1);
}

// Both buttons share one handler, so either of them closes the popup, and a scene may have just
// one. Without an action button the label stays null and its text is skipped.
void LayerNotice::bindButtons(engine::Node* panel) {
    auto* closeButton = dynamic_cast<engine::ui::Widget*>(findByEntry(panel, kCloseButtonEntry));
    auto* actionButton = dynamic_cast<engine::ui::Widget*>(findByEntry(panel, kActionButtonEntry));
    const auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) {
        onButtonTouch(sender, type);
    };
    for (engine::ui::Widget* button : {closeButton, actionButton}) {
        if (button != nullptr) {
            button->addTouchEventListener(handler);
        }
    }
    buttonText_ = textChild(actionButton);
    if (closeButton == nullptr && actionButton == nullptr) {
        engine::Log::warning("notice popup: the scene has no close or action button under its "
                             "panel, the popup cannot close itself");
    }
}

void LayerNotice::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    // The helper sees every touch event, and its true result is what closes the popup.
    if (applyButtonFeedback(sender, type)) {
        close();
    }
}

void LayerNotice::close() {
    // A second tap during the closing delay would restart the animation and the sound and queue
    // another removal.
    if (closing_) {
        return;
    }
    closing_ = true;
    playEffect("RoRestri_enc_surfing");
    if (timeline_) {
        timeline_->gotoFrameAndPlay(kCloseFrom, kCloseTo, false);
    }
    // The delay leaves time for the closing frames before the layer removes itself. The removal
    // does not depend on a timeline.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds),
                                       engine::RemoveSelf::create()));
}
