/*
 * Reads the target's scale at the start and interpolates each axis towards its end value on
 * update.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return engine::create<ScaleTo>(duration, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return engine::create<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    // The creation values stay untouched while running, so a clone can be made from them at any
    // time.
    argX_ = scaleX;
    argY_ = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return ScaleTo::create(duration_, argX_, argY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        startX_ = target->getScaleX();
        startY_ = target->getScaleY();
    }
    // Copied at each start because ScaleBy replaces the end values with its own after this call.
    endX_ = argX_;
    endY_ = argY_;
}

void ScaleTo::update(float t) {
    if (target_) {
        target_->setScale(std::lerp(startX_, endX_, t), std::lerp(startY_, endY_, t));
    }
}

} // namespace engine
