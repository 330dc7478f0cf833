#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

// Changes the node's opacity from its value at the start to a fixed value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t start_ = 255;
    uint8_t end_ = 255;
};

} // namespace engine
