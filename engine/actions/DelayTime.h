#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits; mostly a spacer inside a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }

    DelayTime* clone() const override;
    void update(float) override {}
};

} // namespace engine
