#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the node's scale at the start by a factor, uniformly or per axis.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;
};

} // namespace engine
