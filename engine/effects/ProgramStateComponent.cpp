/*
 * Ties a program state to a node through a component that is looked up by a fixed name. Both setOn
 * and getFrom rely on the name that init assigns.
 */
#include "engine/effects/ProgramStateComponent.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

ProgramStateComponent* ProgramStateComponent::create(GLProgramState* state) {
    return engine::create<ProgramStateComponent>(state);
}

bool ProgramStateComponent::init(GLProgramState* state) {
    setName(kName);
    state_ = state;
    return true;
}

void ProgramStateComponent::setOn(Node* node, GLProgramState* state) {
    if (!node) {
        return;
    }
    // Nodes cannot drop a component, so a second state replaces the first in place.
    if (auto* existing = dynamic_cast<ProgramStateComponent*>(node->getComponent(kName))) {
        // A null state leaves the component attached but empty, and getFrom then returns nullptr
        // as if there were none.
        existing->setProgramState(state);
        return;
    }
    if (ProgramStateComponent* component = create(state)) {
        node->addComponent(component);
    }
}

GLProgramState* ProgramStateComponent::getFrom(const Node* node) {
    if (!node) {
        return nullptr;
    }
    // The cast also gives null when a component of another type bears this name.
    auto* component = dynamic_cast<ProgramStateComponent*>(node->getComponent(kName));
    return component ? component->getProgramState() : nullptr;
}

} // namespace engine
