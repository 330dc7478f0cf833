/*
 * Reuses JumpBy's motion, giving it an empty offset at init and the real one once the start
 * position is known.
 */
#include "engine/actions/JumpTo.h"

#include "engine/base/Create.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return engine::create<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    return JumpBy::init(duration, {}, height, jumps);
}

JumpTo* JumpTo::clone() const {
    return JumpTo::create(duration_, end_, height_, jumps_);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs start_ from the base call above: (10, 0) to (110, 0) gives (100, 0).
    delta_ = end_ - start_;
}

} // namespace engine
