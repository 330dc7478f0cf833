#pragma once

#include "engine/actions/ProgressFromTo.h"

namespace engine {

// Drives a node's percentage (see PercentTarget) from its value at the start to a fixed value.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percent);
    bool init(float duration, float percent) { return ProgressFromTo::init(duration, 0, percent); }

    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
};

} // namespace engine
