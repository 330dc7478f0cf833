/*
 * Keeps scene file facts on a node as a component that is found again by its fixed name, which
 * `init` must therefore set before `of` can see it.
 */
#include "engine/scene/SceneNodeData.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"
#include "engine/scene/ActionTimeline.h"

namespace engine {

SceneNodeData* SceneNodeData::create() {
    return engine::create<SceneNodeData>();
}

bool SceneNodeData::init() {
    setName(kComponentName);
    return true;
}

SceneNodeData* SceneNodeData::of(const Node* node) {
    return node ? dynamic_cast<SceneNodeData*>(node->getComponent(kComponentName)) : nullptr;
}

SceneNodeData* SceneNodeData::ensure(Node* node) {
    if (SceneNodeData* data = of(node)) {
        return data;
    }
    SceneNodeData* data = create();
    node->addComponent(data);
    return data;
}

ActionTimeline* SceneNodeData::getTimeline() const {
    // The setter accepts only an `ActionTimeline`, which makes this static cast valid.
    return static_cast<ActionTimeline*>(timeline_.get());
}

void SceneNodeData::setTimeline(ActionTimeline* timeline) {
    timeline_ = timeline;
}

} // namespace engine
