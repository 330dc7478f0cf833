/*
 * Writes start plus a share of the offset on each update, after folding foreign movement into the
 * start.
 */
#include "engine/actions/MoveBy.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return engine::create<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return MoveBy::create(duration_, delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        start_ = previous_ = target->getPosition();
    }
}

void MoveBy::update(float t) {
    if (!target_) {
        return;
    }
    // If previous_ is (50, 0) and the node now stands at (50, 8), start_ gains (0, 8), so the
    // write below keeps it.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

} // namespace engine
