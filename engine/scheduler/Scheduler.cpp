#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Frame steps arrive as floats; sums of 1/60 s must reach whole intervals exactly.
constexpr double kTimeEpsilon = 1e-5;

} // namespace

void Scheduler::schedule(SchedulerFunc fn, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    for (Timer& t : timers_) {
        if (!t.removed && t.target == target && t.key == key) {
            t.interval = std::max(0.0f, interval);
            return;
        }
    }
    Timer t;
    t.target = target;
    t.key = key;
    t.fn = std::move(fn);
    t.interval = std::max(0.0f, interval);
    t.delay = std::max(0.0f, delay);
    t.useDelay = delay > 0;
    t.repeat = repeat;
    t.fresh = updating_;
    timers_.push_back(std::move(t));
    if (paused) {
        pauseTarget(target);
    }
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (Timer& t : timers_) {
        if (t.target == target && t.key == key) {
            t.removed = true;
        }
    }
    if (!updating_) {
        compact();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return !t.removed && t.target == target && t.key == key;
    });
}

void Scheduler::scheduleUpdate(SchedulerFunc fn, void* target, int priority, bool paused) {
    for (UpdateEntry& e : updates_) {
        if (!e.removed && e.target == target) {
            return;
        }
    }
    UpdateEntry e;
    e.target = target;
    e.fn = std::move(fn);
    e.priority = priority;
    e.fresh = updating_;
    // Keep the list sorted by priority; equal priorities run in arrival order.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const UpdateEntry& x) { return p < x.priority; });
    updates_.insert(at, std::move(e));
    if (paused) {
        pauseTarget(target);
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    for (UpdateEntry& e : updates_) {
        if (e.target == target) {
            e.removed = true;
        }
    }
    if (!updating_) {
        compact();
    }
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (Timer& t : timers_) {
        if (t.target == target) {
            t.removed = true;
        }
    }
    for (UpdateEntry& e : updates_) {
        if (e.target == target) {
            e.removed = true;
        }
    }
    pausedTargets_.erase(std::remove(pausedTargets_.begin(), pausedTargets_.end(), target),
                         pausedTargets_.end());
    if (!updating_) {
        compact();
    }
}

void Scheduler::pauseTarget(void* target) {
    if (!isTargetPaused(target)) {
        pausedTargets_.push_back(target);
    }
}

void Scheduler::resumeTarget(void* target) {
    pausedTargets_.erase(std::remove(pausedTargets_.begin(), pausedTargets_.end(), target),
                         pausedTargets_.end());
}

bool Scheduler::isTargetPaused(const void* target) const {
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void Scheduler::runPostedFunctions() {
    std::vector<std::function<void()>> pending;
    {
        std::lock_guard lock(postedMutex_);
        pending.swap(posted_);
    }
    for (auto& fn : pending) {
        fn();
    }
}

void Scheduler::update(float frameDt) {
    runPostedFunctions();

    const double dt = static_cast<double>(frameDt) * timeScale_;
    updating_ = true;

    // Entries may be added while iterating; index loops see them, `fresh` defers them.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        if (updates_[i].removed || updates_[i].fresh || isTargetPaused(updates_[i].target)) {
            continue;
        }
        SchedulerFunc fn = updates_[i].fn; // the entry may move while the callback runs
        fn(static_cast<float>(dt));
    }
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].removed || timers_[i].fresh || isTargetPaused(timers_[i].target)) {
            continue;
        }
        tickTimer(timers_[i], dt);
    }

    updating_ = false;
    for (Timer& t : timers_) {
        t.fresh = false;
    }
    for (UpdateEntry& e : updates_) {
        e.fresh = false;
    }
    compact();
}

void Scheduler::tickTimer(Timer& timerRef, double dt) {
    // The vector may grow inside the callback, so work on a stable index.
    const std::size_t index = static_cast<std::size_t>(&timerRef - timers_.data());
    timers_[index].elapsed += dt;
    for (;;) {
        Timer& t = timers_[index];
        if (t.removed) {
            return;
        }
        const double due = t.useDelay ? t.delay : t.interval;
        if (t.elapsed + kTimeEpsilon < due) {
            return;
        }
        const double fired = t.interval == 0 && !t.useDelay ? t.elapsed : due;
        t.elapsed = std::max(0.0, t.elapsed - due);
        if (t.interval == 0 && !t.useDelay) {
            t.elapsed = 0;
        }
        t.useDelay = false;
        const bool last = t.repeat != kRepeatForever && t.timesExecuted >= t.repeat;
        ++t.timesExecuted;
        SchedulerFunc fn = t.fn;
        if (last) {
            t.removed = true;
        }
        fn(static_cast<float>(fired));
        if (last || timers_[index].interval == 0) {
            return; // an every-frame timer fires at most once per frame
        }
    }
}

void Scheduler::compact() {
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
        timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const UpdateEntry& e) { return e.removed; }),
                   updates_.end());
}

} // namespace engine
