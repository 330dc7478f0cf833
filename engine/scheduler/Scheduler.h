#pragma once

#include <climits>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

using SchedulerFunc = std::function<void(float)>;

// Per-frame updates and timed callbacks, keyed by target. A callback scheduled during a
// frame first runs on the following frame, so an interval counts whole frames from the
// moment it was set: a 1 s timer set in frame N fires in frame N + 60 at 1/60 s steps.
// Functions posted from other threads run at the start of the next frame, in posting order.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;
    static constexpr int kPrioritySystem = INT_MIN;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs `fn` every `interval` seconds (0: every frame); the first call comes after
    // `delay` when it is positive, else after `interval`. `repeat` counts the calls after
    // the first (kRepeatForever: no end). Scheduling an existing key again replaces its
    // interval and keeps the callback running.
    void schedule(SchedulerFunc fn, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(SchedulerFunc fn, void* target, float interval, bool paused,
                  const std::string& key) {
        schedule(std::move(fn), target, interval, kRepeatForever, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Per-frame update; lower priorities run first.
    void scheduleUpdate(SchedulerFunc fn, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);

    void unscheduleAllForTarget(void* target);
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe: queues `fn` to run on the frame thread at the start of the next update.
    void performFunctionInMainThread(std::function<void()> fn);

    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    void update(float dt);

private:
    struct Timer {
        void* target = nullptr;
        std::string key;
        SchedulerFunc fn;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = kRepeatForever;
        unsigned timesExecuted = 0;
        bool useDelay = false;
        bool removed = false;
        bool fresh = false; // scheduled during the current update: starts next frame
    };
    struct UpdateEntry {
        void* target = nullptr;
        SchedulerFunc fn;
        int priority = 0;
        bool removed = false;
        bool fresh = false;
    };

    void runPostedFunctions();
    void tickTimer(Timer& timer, double dt);
    void compact();

    std::vector<Timer> timers_;
    std::vector<UpdateEntry> updates_;
    std::vector<void*> pausedTargets_;
    bool updating_ = false;
    float timeScale_ = 1.0f;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace engine
