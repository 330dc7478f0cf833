#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a known length. Containers (sequences, spawns, repeats) drive their children
// through `advanceTo` with times in seconds rather than fractions, so that a child ending
// part-way through a frame hands the rest of that frame to the next child without rounding.
class FiniteTimeAction : public Action {
public:
    // Slack when comparing summed frame times with durations: sixty float steps of 1/60 s
    // must finish a one-second action on the sixtieth frame, not the sixty-first.
    static constexpr double kTimeEpsilon = 1e-5;

    FiniteTimeAction* clone() const override = 0;

    float getDuration() const { return duration_; }
    // A negative or non-finite duration is logged and taken as zero.
    void setDuration(float duration);

    // Brings the action to `time` seconds after its start; at or past the end it is update(1).
    virtual void advanceTo(double time);

protected:
    bool reachesEnd(double time) const {
        return duration_ <= 0 || time >= static_cast<double>(duration_) - kTimeEpsilon;
    }

    float duration_ = 0;
};

} // namespace engine
