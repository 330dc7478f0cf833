#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/scene/ActionTimeline.h"

namespace engine {
namespace ui {
class TextBMFont;
}
} // namespace engine

// The HUD's key counter, shown on levels with more than one desk: the keys collected on
// the desk, or a placeholder while there are none to show.
class NodeKeyCounter : public engine::Node {
public:
    static constexpr int kTimelineEntry = 509;

    static NodeKeyCounter* create();
    bool init() override;

    void bindNode(engine::Node* editorNode, engine::Node* parent);
    // Shows the counter only on levels with more than one desk.
    void refresh();
    // The key icon and its count (true), or the placeholder (false).
    void showKeys(bool keys);
    // Shows "x" and the count.
    void setCount(int count);
    int getCount() const { return count_; }
    // The world point of the key icon's anchor, where key flights land.
    engine::Vec2 worldPosition() const;

private:
    engine::RefPtr<engine::ActionTimeline> timeline_;
    engine::Node* editorNode_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Node* placeholder_ = nullptr;
    engine::Node* icon_ = nullptr;
    engine::ui::TextBMFont* label_ = nullptr;
    int count_ = 0;
};
