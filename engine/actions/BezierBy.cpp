/*
 * Moves a node along a cubic curve of offsets, rebasing the start point on each update so that
 * movement from elsewhere is kept.
 */
#include "engine/actions/BezierBy.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

BezierBy* BezierBy::create(float duration, const Vec2& control1, const Vec2& control2,
                           const Vec2& end) {
    return engine::create<BezierBy>(duration, control1, control2, end);
}

bool BezierBy::init(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
    control1_ = control1;
    control2_ = control2;
    end_ = end;
    return initWithDuration(duration);
}

BezierBy* BezierBy::clone() const {
    return BezierBy::create(duration_, control1_, control2_, end_);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        start_ = previous_ = target->getPosition();
    }
}

void BezierBy::update(float t) {
    if (!target_) {
        return;
    }
    // The start point is the origin of the offsets, so its Bernstein term vanishes.
    float u = 1.0f - t;
    Vec2 offset =
        control1_ * (3.0f * u * u * t) + control2_ * (3.0f * u * t * t) + end_ * (t * t * t);
    // If something else moved the node by (5, 0) since the last update, the start shifts by (5, 0)
    // and the whole curve with it. previous_ must hold exactly what is set below, or the action
    // would count its own movement as foreign.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + offset;
    target_->setPosition(previous_);
}

} // namespace engine
