/*
 * Moves the target along its offset while adding a hop height to y. Each update works from start_,
 * which is first shifted by whatever others moved the node since previous_ was written.
 */
#include "engine/actions/JumpBy.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return engine::create<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    // Zero is let through: hop then stays 0 in update and the node slides without lifting.
    if (jumps < 0) {
        Log::warning("jump action: " + std::to_string(jumps) + " jumps is not usable, using 1");
        jumps = 1;
    }
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return JumpBy::create(duration_, delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        start_ = previous_ = target->getPosition();
    }
}

void JumpBy::update(float t) {
    if (!target_) {
        return;
    }
    // Fraction of the current hop; the hop's height follows 4h·f·(1-f), zero at both ends.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // With height 40 and 2 jumps, t = 0.25 gives hop 0.5 and lift 40; at t = 1 hop is 0 again.
    float lift = height_ * 4.0f * hop * (1.0f - hop);
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    target_->setPosition(previous_);
}

} // namespace engine
