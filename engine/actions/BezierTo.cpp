/*
 * Reuses BezierBy by turning fixed points into offsets at each start.
 */
#include "engine/actions/BezierTo.h"

#include "engine/base/Create.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const Vec2& control1, const Vec2& control2,
                           const Vec2& end) {
    return engine::create<BezierTo>(duration, control1, control2, end);
}

bool BezierTo::init(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
    toControl1_ = control1;
    toControl2_ = control2;
    toEnd_ = end;
    // The offsets stay zero until the start position is known.
    return BezierBy::init(duration, {}, {}, {});
}

BezierTo* BezierTo::clone() const {
    return BezierTo::create(duration_, toControl1_, toControl2_, toEnd_);
}

void BezierTo::startWithTarget(Node* target) {
    // The base call must come first, as it records the start_ subtracted below. A restart from
    // elsewhere still ends at the same point.
    BezierBy::startWithTarget(target);
    control1_ = toControl1_ - start_;
    control2_ = toControl2_ - start_;
    end_ = toEnd_ - start_;
}

} // namespace engine
