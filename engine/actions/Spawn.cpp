/*
 * Drives a set of child actions on one target from a shared clock. init keeps the non-null
 * children and takes the longest duration as its own; startWithTarget clears the finished flags,
 * and update turns a fraction into seconds for advanceTo, which moves each child and stops it once
 * it reaches its end. finished_ runs parallel to actions_, and both advanceTo and stop consult it,
 * so a child that has ended is not stopped a second time.
 */
#include "engine/actions/Spawn.h"

#include "engine/base/Create.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return engine::create<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            actions_.emplace_back(action);
            longest = std::max(longest, action->getDuration());
        }
    }
    // Children count as finished until startWithTarget clears the flags, so stopping a spawn that
    // never started leaves them alone.
    finished_.assign(actions_.size(), 1);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (const auto& action : actions_) {
        copies.push_back(action->clone());
    }
    return Spawn::create(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), 0);
    for (auto& action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) {
            actions_[i]->stop();
            finished_[i] = 1;
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    // At the end the stored duration is used directly, free of rounding from the product; halfway
    // through 4 seconds gives 2.
    advanceTo(t >= 1.0f ? static_cast<double>(duration_) : static_cast<double>(t) * duration_);
}

void Spawn::advanceTo(double time) {
    if (!target_) {
        return;
    }
    time = std::max(time, 0.0);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) {
            continue;
        }
        // The extra reference keeps the child alive until its stop has returned.
        RefPtr<FiniteTimeAction> action = actions_[i];
        const double length = action->getDuration();
        if (time < length - kTimeEpsilon) {
            action->advanceTo(time);
            continue;
        }
        // A child within kTimeEpsilon of its end is still given its full length, so it reaches its
        // final state. With lengths 1 and 3 at time 1.2, the first gets 1.2 and stops while the
        // second runs on.
        action->advanceTo(std::max(time, length));
        action->stop();
        finished_[i] = 1;
    }
}

} // namespace engine
