#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

// Turns the node to an angle in degrees (clockwise). In 2D it takes the shorter way round
// and ends on exactly the angle asked for. The 3D form turns each axis of setRotation3D
// straight to its target, so that a card flip to 180 about y goes the way it is written.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    static RotateTo* create(float duration, const Vec3& degrees);
    bool init(float duration, float degrees);
    bool init(float duration, const Vec3& degrees);

    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    bool is3D_ = false;
    Vec3 end_;
    Vec3 start_;
    Vec3 delta_;
};

} // namespace engine
