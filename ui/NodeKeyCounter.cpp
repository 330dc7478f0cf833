/*
 * Shows a key count through nodes looked up in an editor scene. bindNode comes first: it stores
 * raw pointers to the parts, which the other methods show, hide, write or measure, so the scene
 * must stay alive as long as they are used. A part that was not found is skipped. Visibility has
 * two levels: refresh switches the whole editor node, while showKeys swaps the placeholder against
 * icon and label inside it.
 */
#include "ui/NodeKeyCounter.h"

#include "cardgame/LevelData.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/scene/SceneHelper.h"
#include "engine/ui/TextBMFont.h"
#include "services/UiNameTable.h"
#include "ui/EntryTimeline.h"

#include <string>

namespace {

constexpr int kPanelEntry = 44;
constexpr int kPlaceholderEntry = 511;
constexpr int kIconEntry = 512;
constexpr int kLabelEntry = 334;

engine::Node* find(engine::Node* root, int entry) {
    // An empty name is answered with nullptr instead of being searched for.
    const std::string name = resourceName(entry);
    return root != nullptr && !name.empty() ? engine::SceneHelper::seekNodeByName(root, name)
                                            : nullptr;
}

} // namespace

NodeKeyCounter* NodeKeyCounter::create() {
    return engine::create<NodeKeyCounter>();
}

bool NodeKeyCounter::init() {
    return Node::init();
}

void NodeKeyCounter::bindNode(engine::Node* editorNode, engine::Node* parent) {
    if (editorNode == nullptr || parent == nullptr) {
        engine::Log::warning("key counter: nothing to bind, the counter stays out of the HUD");
        return;
    }
    editorNode_ = editorNode;
    parent->addChild(this);
    timeline_ = runEntryTimeline(editorNode, kTimelineEntry, 0);
    panel_ = find(editorNode, kPanelEntry);
    // Without a panel the parts are searched for from the editor node itself.
    engine::Node* root = panel_ != nullptr ? panel_ : editorNode;
    placeholder_ = find(root, kPlaceholderEntry);
    icon_ = find(root, kIconEntry);
    // A node of another type casts to nullptr and is then treated as a missing label.
    label_ = dynamic_cast<engine::ui::TextBMFont*>(find(root, kLabelEntry));
    refresh();
}

void NodeKeyCounter::refresh() {
    if (editorNode_ != nullptr) {
        editorNode_->setVisible(LevelData::deskCount() > 1);
    }
}

void NodeKeyCounter::showKeys(bool keys) {
    if (placeholder_ != nullptr) {
        placeholder_->setVisible(!keys);
    }
    for (engine::Node* node : {icon_, static_cast<engine::Node*>(label_)}) {
        if (node != nullptr) {
            node->setVisible(keys);
        }
    }
}

void NodeKeyCounter::setCount(int count) {
    // The number is kept even without a label. bindNode does not write it, so a count set before
    // binding appears only with the next setCount.
    count_ = count;
    if (label_ != nullptr) {
        label_->setString("x" + std::to_string(count));
    }
}

engine::Vec2 NodeKeyCounter::worldPosition() const {
    if (icon_ != nullptr) {
        return icon_->convertToWorldSpaceAR(engine::Vec2(0, 0));
    }
    return editorNode_ != nullptr ? editorNode_->convertToWorldSpaceAR(engine::Vec2(0, 0))
                                  : engine::Vec2(0, 0);
}
