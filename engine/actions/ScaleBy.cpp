/*
 * Keeps the factors in ScaleTo's creation values and turns them into end scales at the start.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/base/Create.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return engine::create<ScaleBy>(duration, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return engine::create<ScaleBy>(duration, factorX, factorY);
}

ScaleBy* ScaleBy::clone() const {
    return ScaleBy::create(duration_, argX_, argY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Must follow the base call, which reads the start scale: 2 times 1.5 gives 3.
    endX_ = startX_ * argX_;
    endY_ = startY_ * argY_;
}

} // namespace engine
