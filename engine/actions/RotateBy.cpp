/*
 * Adds a growing share of a fixed angle to the rotation recorded at the start. is3D_, set by the
 * init overload used, decides which rotation setter is written.
 */
#include "engine/actions/RotateBy.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    return engine::create<RotateBy>(duration, degrees);
}

RotateBy* RotateBy::create(float duration, const Vec3& degrees) {
    return engine::create<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    is3D_ = false;
    delta_ = {0, 0, degrees};
    return initWithDuration(duration);
}

bool RotateBy::init(float duration, const Vec3& degrees) {
    is3D_ = true;
    delta_ = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    // Picks the overload by is3D_, so the copy keeps the same form.
    return is3D_ ? RotateBy::create(duration_, delta_) : RotateBy::create(duration_, delta_.z);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        start_ = target->getRotation3D();
    }
}

void RotateBy::update(float t) {
    if (!target_) {
        return;
    }
    if (is3D_) {
        target_->setRotation3D(start_ + delta_ * t);
    } else {
        // The angle is not wrapped: starting at 350 and turning by 20 ends at 370.
        target_->setRotation(start_.z + delta_.z * t);
    }
}

} // namespace engine
