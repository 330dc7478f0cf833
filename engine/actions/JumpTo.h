#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// Jumps the node to a fixed position in a number of hops of a given height.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

} // namespace engine
