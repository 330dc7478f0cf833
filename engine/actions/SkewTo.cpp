/*
 * Reads the target's skew at the start and interpolates both axes towards their end angles on
 * update.
 */
#include "engine/actions/SkewTo.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    return engine::create<SkewTo>(duration, skewX, skewY);
}

bool SkewTo::init(float duration, float skewX, float skewY) {
    // Left unchanged while running, so clone can rebuild the action from them.
    argX_ = skewX;
    argY_ = skewY;
    return initWithDuration(duration);
}

SkewTo* SkewTo::clone() const {
    return SkewTo::create(duration_, argX_, argY_);
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        startX_ = target->getSkewX();
        startY_ = target->getSkewY();
    }
    // Set afresh at each start, since SkewBy overwrites the end angles once this returns.
    endX_ = argX_;
    endY_ = argY_;
}

void SkewTo::update(float t) {
    if (target_) {
        target_->setSkewX(std::lerp(startX_, endX_, t));
        target_->setSkewY(std::lerp(startY_, endY_, t));
    }
}

} // namespace engine
