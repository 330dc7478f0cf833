#pragma once

#include "engine/actions/SkewTo.h"

namespace engine {

// Adds angles in degrees to the node's skew at the start.
class SkewBy : public SkewTo {
public:
    static SkewBy* create(float duration, float deltaX, float deltaY);

    SkewBy* clone() const override;
    void startWithTarget(Node* target) override;
};

} // namespace engine
