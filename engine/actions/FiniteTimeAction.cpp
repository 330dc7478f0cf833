/*
 * Checks durations and turns a time in seconds into the fraction update expects.
 */
#include "engine/actions/FiniteTimeAction.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FiniteTimeAction::setDuration(float duration) {
    if (!std::isfinite(duration) || duration < 0) {
        Log::warning("action: duration " + std::to_string(duration) + " is not usable, using 0");
        duration = 0;
    }
    duration_ = duration;
}

void FiniteTimeAction::advanceTo(double time) {
    if (reachesEnd(time)) {
        update(1.0f);
        return;
    }
    // reachesEnd has already taken zero durations, so this never divides by zero; times before the
    // start count as 0.
    update(static_cast<float>(std::max(0.0, time) / duration_));
}

} // namespace engine
