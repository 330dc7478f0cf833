#pragma once

#include "engine/base/RefPtr.h"
#include "engine/effects/GLProgramState.h"
#include "engine/nodes/Component.h"

namespace engine {

class Node;

// Gives a node the program state it draws with, as the component "program_state".
class ProgramStateComponent : public Component {
public:
    static constexpr const char* kName = "program_state";

    static ProgramStateComponent* create(GLProgramState* state);
    bool init(GLProgramState* state);

    GLProgramState* getProgramState() const { return state_.get(); }
    void setProgramState(GLProgramState* state) { state_ = state; }

    // Attaches the state to `node`, replacing the one it had.
    static void setOn(Node* node, GLProgramState* state);
    // The node's program state, or nullptr when it draws with the default one.
    static GLProgramState* getFrom(const Node* node);

private:
    RefPtr<GLProgramState> state_;
};

} // namespace engine
