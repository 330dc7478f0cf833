#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class PercentTarget;

// Drives a node's percentage (see PercentTarget) from one value to another. A node without a
// percentage is logged once when the action starts and left alone.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    bool init(float duration, float fromPercent, float toPercent);

    ProgressFromTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float from_ = 0;
    float to_ = 100;
    PercentTarget* bar_ = nullptr;
};

} // namespace engine
