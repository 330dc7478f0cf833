/*
 * Restarts one inner action without end, driven by step rather than by a time fraction. roundTime_
 * collects frame time; each full length taken from it closes a round, and the remainder goes to
 * the next.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return engine::create<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) {
        Log::error("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = action;
    return true;
}

RepeatForever* RepeatForever::clone() const {
    return RepeatForever::create(inner_->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    roundTime_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!target_) {
        return;
    }
    // A zero or negative dt adds no time, but the inner action is still advanced below.
    if (dt > 0) {
        roundTime_ += dt;
    }
    const double length = inner_->getDuration();
    if (length <= FiniteTimeAction::kTimeEpsilon) {
        // Nothing to carry over, and looping on it within the frame would never end.
        inner_->advanceTo(length);
        inner_->stop();
        roundTime_ = 0;
        if (target_) {
            inner_->startWithTarget(target_);
        }
        return;
    }
    while (target_ && roundTime_ >= length - FiniteTimeAction::kTimeEpsilon) {
        // With length 0.5 and roundTime_ 1.2, two rounds end here, given 1.2 and about 0.7, and
        // the third gets about 0.2.
        inner_->advanceTo(std::max(roundTime_, length));
        inner_->stop();
        roundTime_ -= length;
        // The inner action may have stopped this one, and then it must not be started again.
        if (target_) {
            inner_->startWithTarget(target_);
        }
    }
    if (target_) {
        inner_->advanceTo(roundTime_);
    }
}

} // namespace engine
