#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the node along a cubic Bézier curve whose two control points and end point are
// offsets from where the node is at the start. Like MoveBy, it adds to movements made by
// others while it runs.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const Vec2& control1, const Vec2& control2,
                            const Vec2& end);
    bool init(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);

    BezierBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Offsets from the start point.
    Vec2 control1_;
    Vec2 control2_;
    Vec2 end_;
    Vec2 start_;
    Vec2 previous_;
};

} // namespace engine
