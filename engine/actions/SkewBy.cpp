/*
 * Reuses SkewTo's interpolation with end angles computed from the start skew.
 */
#include "engine/actions/SkewBy.h"

#include "engine/base/Create.h"

namespace engine {

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
    return engine::create<SkewBy>(duration, deltaX, deltaY);
}

SkewBy* SkewBy::clone() const {
    return SkewBy::create(duration_, argX_, argY_);
}

void SkewBy::startWithTarget(Node* target) {
    SkewTo::startWithTarget(target);
    // Replaces the ends set by the base call: 10 plus 15 gives 25.
    endX_ = startX_ + argX_;
    endY_ = startY_ + argY_;
}

} // namespace engine
