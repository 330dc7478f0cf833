#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. Every step, the first one included, adds the frame's
// time; the action is done once the summed time reaches the duration (within
// kTimeEpsilon), and that last step always lands on update(1). A zero-length interval
// finishes on its first step.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;

    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    // Summed in double so that long runs do not drift away from whole frames.
    double elapsed_ = 0;
    bool stepped_ = false;
};

} // namespace engine
