#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

// Changes the node's colour from its colour at the start to a fixed colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool init(float duration, const Color3B& color);

    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B start_;
    Color3B end_;
};

} // namespace engine
