/*
 * Plays one inner action round after round on the same target. Both update and advanceTo lead to
 * the loop in advanceTo, which starts, advances and stops the inner action, with round_ and
 * innerStarted_ remembering the place between frames.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return engine::create<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        Log::error("Repeat: no action to repeat");
        return false;
    }
    inner_ = action;
    times_ = times;
    // Multiplied as double and narrowed once; zero times gives a zero duration and no rounds.
    return initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
}

Repeat* Repeat::clone() const {
    return Repeat::create(inner_->clone(), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    round_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    // Only a round in progress is stopped; finished ones were stopped in advanceTo.
    if (innerStarted_) {
        inner_->stop();
        innerStarted_ = false;
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    advanceTo(t >= 1.0f ? static_cast<double>(duration_) : static_cast<double>(t) * duration_);
}

void Repeat::advanceTo(double time) {
    time = std::max(time, 0.0);
    const double length = inner_->getDuration();
    // target_ is tested again each round because the inner action may have stopped this one.
    while (target_ && round_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        // Rounds are measured from the repeat's start, so leftovers never accumulate.
        const double roundStart = length * round_;
        if (time < roundStart + length - kTimeEpsilon) {
            inner_->advanceTo(time - roundStart);
            return;
        }
        // With length 0.5 and time 0.7, round 0 gets 0.7 and ends, then round 1 starts and gets
        // about 0.2.
        inner_->advanceTo(std::max(time - roundStart, length));
        inner_->stop();
        innerStarted_ = false;
        ++round_;
    }
}

} // namespace engine
