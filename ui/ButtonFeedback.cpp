/*
 * Maps a touch event to the pressed or the normal look of the button and reports whether the event
 * was a release.
 */
#include "ui/ButtonFeedback.h"

#include "engine/base/Color.h"
#include "engine/nodes/Node.h"

namespace {

constexpr float kPressedScale = 0.9f;
constexpr engine::Color3B kPressedColor(180, 180, 180);

} // namespace

bool applyButtonFeedback(engine::Ref* sender, engine::ui::TouchEventType type) {
    // The sender is null after the cast when it is no node; the return value still follows the
    // event.
    auto* button = dynamic_cast<engine::Node*>(sender);
    switch (type) {
    case engine::ui::TouchEventType::Began:
        if (button != nullptr) {
            button->setScale(kPressedScale);
            button->setColor(kPressedColor);
        }
        return false;
    case engine::ui::TouchEventType::Ended:
    // Cancelling restores the look just as a release does, but returns false so that the caller
    // does not act.
    case engine::ui::TouchEventType::Canceled:
        if (button != nullptr) {
            button->setScale(1.0f);
            button->setColor(engine::Color3B::white());
        }
        return type == engine::ui::TouchEventType::Ended;
    case engine::ui::TouchEventType::Moved:
        break;
    }
    return false;
}
