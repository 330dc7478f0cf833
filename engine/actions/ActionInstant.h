#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that happens at once: its one step is update(1), and it is done after it.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

} // namespace engine
