#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Skews the node from its skew at the start to fixed angles in degrees.
class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    bool init(float duration, float skewX, float skewY);

    SkewTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // The values given at creation: the end skew here, the change in SkewBy.
    float argX_ = 0;
    float argY_ = 0;
    float startX_ = 0;
    float startY_ = 0;
    float endX_ = 0;
    float endY_ = 0;
};

} // namespace engine
