#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

// Turns the node by an angle in degrees (clockwise) from its angle at the start; the 3D form
// adds to each axis of setRotation3D.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    static RotateBy* create(float duration, const Vec3& degrees);
    bool init(float duration, float degrees);
    bool init(float duration, const Vec3& degrees);

    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    bool is3D_ = false;
    Vec3 delta_;
    Vec3 start_;
};

} // namespace engine
