#pragma once

#include "engine/actions/BezierBy.h"

namespace engine {

// Moves the node along a cubic Bézier curve from where it is at the start, through fixed
// control points, to a fixed end point.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const Vec2& control1, const Vec2& control2,
                            const Vec2& end);
    bool init(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);

    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 toControl1_;
    Vec2 toControl2_;
    Vec2 toEnd_;
};

} // namespace engine
