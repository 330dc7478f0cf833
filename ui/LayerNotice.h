#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class ActionTimeline;
namespace ui {
class Text;
}
} // namespace engine

// The one-button notice popup: a title, a body and a button text from the main text table
// over a dimmed backdrop. Both its close button and its action button close it.
//
//     auto* notice = LayerNotice::create(); // plays the opening sound
//     notice->init("RoRestri_beep_examination.csb", 17, 0, 3, 1);
//     parent->addChild(notice, 10);
class LayerNotice : public engine::Layer {
public:
    static constexpr int kOpenFrom = 0;
    static constexpr int kOpenTo = 35;
    static constexpr int kCloseFrom = 80;
    static constexpr int kCloseTo = 100;
    static constexpr float kCloseSeconds = 1.0f / 3;

    static LayerNotice* create();
    // The layer itself, and the opening sound.
    bool init() override;
    // Loads the editor scene `file` into the popup (80 points to the right on a wide
    // screen), plays its opening frames 0 to 35 once, dims the backdrop and binds the
    // buttons. Every text the file has is set from its row of the main table; the body is
    // broken into `bodyLines` lines when that is 2 or more. A file that cannot be loaded
    // (the loader logs it) leaves the popup empty and gives false; the popup can still be
    // added and removed, it only cannot close itself. A second call gives false too.
    bool init(const std::string& file, int titleTextId, int bodyTextId, int buttonTextId,
              int bodyLines);

    // The closing sound and frames 80 to 100, then the popup removes itself 1/3 s later.
    // Only the first call counts: presses while the popup closes do nothing more.
    void close();
    bool isClosing() const { return closing_; }

    // The parts of the loaded file; nullptr for those it does not have. A caller may put
    // its own text into the body (a coin amount, say).
    engine::Node* getRoot() const { return root_; }
    engine::ActionTimeline* getTimeline() const { return timeline_.get(); }
    engine::ui::Text* getTitleText() const { return title_; }
    engine::ui::Text* getBodyText() const { return body_; }
    engine::ui::Text* getButtonText() const { return buttonText_; }

private:
    void addBackdrop();
    void bindButtons(engine::Node* panel);
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

    // All children of this layer, kept alive by it.
    engine::Node* root_ = nullptr;
    engine::ui::Text* title_ = nullptr;
    engine::ui::Text* body_ = nullptr;
    engine::ui::Text* buttonText_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline_;
    bool closing_ = false;
};
