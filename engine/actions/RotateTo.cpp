/*
 * Works out at the start how far to turn, then adds a share of that to the start angle on each
 * update. The last update writes end_ itself, which avoids rounding and, in 2D, a result that is
 * whole turns off.
 */
#include "engine/actions/RotateTo.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return engine::create<RotateTo>(duration, degrees);
}

RotateTo* RotateTo::create(float duration, const Vec3& degrees) {
    return engine::create<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    is3D_ = false;
    end_ = {0, 0, degrees};
    return initWithDuration(duration);
}

bool RotateTo::init(float duration, const Vec3& degrees) {
    is3D_ = true;
    end_ = degrees;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return is3D_ ? RotateTo::create(duration_, end_) : RotateTo::create(duration_, end_.z);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) {
        return;
    }
    start_ = target->getRotation3D();
    if (is3D_) {
        // No folding here: from 0 to 270 turns 270 forward, not 90 back.
        delta_ = end_ - start_;
        return;
    }
    // fmod keeps the sign of the difference: from 350 to 10 it is -340, which becomes 20 below.
    // Exactly 180 or -180 is left as it is.
    float diff = std::fmod(end_.z - start_.z, 360.0f);
    if (diff > 180.0f) {
        diff -= 360.0f;
    } else if (diff < -180.0f) {
        diff += 360.0f;
    }
    delta_ = {0, 0, diff};
}

void RotateTo::update(float t) {
    if (!target_) {
        return;
    }
    if (is3D_) {
        target_->setRotation3D(t == 1.0f ? end_ : start_ + delta_ * t);
    } else {
        // The short way may end a turn away from the angle asked for (350 -> 370 for 10).
        target_->setRotation(t == 1.0f ? end_.z : start_.z + delta_.z * t);
    }
}

} // namespace engine
