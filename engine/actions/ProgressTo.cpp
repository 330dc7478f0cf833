/*
 * Takes its starting percentage from the target and leaves the interpolation to ProgressFromTo.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/actions/PercentTarget.h"
#include "engine/base/Create.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent) {
    return engine::create<ProgressTo>(duration, percent);
}

ProgressTo* ProgressTo::clone() const {
    return ProgressTo::create(duration_, to_);
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (bar_) {
        // Replaces the 0 set by init; the base call must come first, since it finds bar_.
        from_ = bar_->getPercent();
    }
}

} // namespace engine
