/*
 * Plays a list of actions in order against one clock. init lays out their start times, and
 * advanceTo hands the current child its own local time, moving on through as many children as the
 * time covers. current_ and currentStarted_ keep the place between frames; startWithTarget rewinds
 * them.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/Create.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return engine::create<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            actions_.emplace_back(action);
            // Durations 0.5, 0 and 1 give starts 0, 0.5 and 0.5, with a total of 1.5.
            starts_.push_back(total);
            total += action->getDuration();
        }
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (const auto& action : actions_) {
        copies.push_back(action->clone());
    }
    return Sequence::create(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the child in progress is stopped: earlier ones were stopped on finishing and later ones
    // never started.
    if (currentStarted_ && current_ < actions_.size()) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    advanceTo(t >= 1.0f ? static_cast<double>(duration_) : static_cast<double>(t) * duration_);
}

void Sequence::advanceTo(double time) {
    if (!target_) {
        return;
    }
    time = std::max(time, 0.0);
    while (target_ && current_ < actions_.size()) {
        // Hold the child: a callback inside it may stop this sequence.
        RefPtr<FiniteTimeAction> action = actions_[current_];
        const double start = starts_[current_];
        const double length = action->getDuration();
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        // A child within the epsilon of its end counts as finished, so rounding cannot hold it for
        // another frame.
        if (time < start + length - kTimeEpsilon) {
            action->advanceTo(time - start);
            return;
        }
        // With children of 0.5 and 1 and time 0.7, the first gets 0.7 and ends, and the second
        // gets about 0.2.
        action->advanceTo(std::max(time - start, length));
        action->stop();
        ++current_;
        currentStarted_ = false;
    }
}

} // namespace engine
