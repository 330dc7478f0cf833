#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// A view onto the scene from a 3D position. Moving the default camera of a scene scrolls
// what the scene shows (the renderer centres the view on the camera's x and y).
class Camera : public Node {
public:
    static Camera* create();
    bool init() override;

    void lookAt(const Vec3& target) { lookAt_ = target; }
    const Vec3& getLookAt() const { return lookAt_; }

private:
    Vec3 lookAt_;
};

} // namespace engine
