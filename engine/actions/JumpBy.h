#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the node by an offset in a number of parabolic hops of a given height; it touches the
// ground line between hops and lands on the offset. Like MoveBy, it adds to movements made by
// others while it runs.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    // A negative number of jumps is logged and taken as one.
    bool init(float duration, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

} // namespace engine
