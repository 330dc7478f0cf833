/*
 * Records the target's position at the start, then places it between there and end_ on each
 * update. Movements made by others meanwhile are overwritten.
 */
#include "engine/actions/MoveTo.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return engine::create<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return MoveTo::create(duration_, end_);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        start_ = target->getPosition();
    }
}

void MoveTo::update(float t) {
    if (target_) {
        // std::lerp gives exactly the end value at t = 1, so no rounding is left over.
        target_->setPosition(std::lerp(start_.x, end_.x, t), std::lerp(start_.y, end_.y, t));
    }
}

} // namespace engine
