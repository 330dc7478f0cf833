#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
}

void ActionInterval::step(float dt) {
    if (dt > 0) { // also rejects NaN
        elapsed_ += dt;
    }
    stepped_ = true;
    // On the finishing step containers get at least their full length, so every child ends.
    advanceTo(reachesEnd(elapsed_) ? std::max(elapsed_, static_cast<double>(duration_)) : elapsed_);
}

bool ActionInterval::isDone() const {
    return stepped_ && reachesEnd(elapsed_);
}

} // namespace engine
