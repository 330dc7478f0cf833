/*
 * Looks up the target's percentage interface once at the start, then writes an interpolated value
 * through it on each update.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/actions/PercentTarget.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return engine::create<ProgressFromTo>(duration, fromPercent, toPercent);
}

bool ProgressFromTo::init(float duration, float fromPercent, float toPercent) {
    from_ = fromPercent;
    to_ = toPercent;
    return initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return ProgressFromTo::create(duration_, from_, to_);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cross-cast to an interface unrelated to Node by this code; it gives null for a null target
    // or a node that lacks it.
    bar_ = dynamic_cast<PercentTarget*>(target);
    if (target && !bar_) {
        Log::warning("progress action: node '" + target->getName() +
                     "' has no percentage to drive");
    }
}

void ProgressFromTo::update(float t) {
    // Stopping does not reset bar_ here, so target_ is tested too before the pointer is used.
    if (bar_ && target_) {
        bar_->setPercent(std::lerp(from_, to_, t));
    }
}

} // namespace engine
