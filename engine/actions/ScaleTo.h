#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the node from its scale at the start to a fixed scale, uniformly or per axis.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scale) { return init(duration, scale, scale); }
    bool init(float duration, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // The values given at creation: the end scale here, the factors in ScaleBy.
    float argX_ = 1;
    float argY_ = 1;
    float startX_ = 1;
    float startY_ = 1;
    float endX_ = 1;
    float endY_ = 1;
};

} // namespace engine
