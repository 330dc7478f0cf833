#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the node by an offset from where it is at the start. Movements made by others while
// it runs (a second MoveBy in a Spawn, a drag) are kept and added to, not overwritten.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);

    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

} // namespace engine
