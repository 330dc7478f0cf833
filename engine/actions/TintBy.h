#pragma once

#include "engine/actions/TintTo.h"

namespace engine {

// Shifts the node's colour by signed amounts per channel from its colour at the start; the
// result stays within 0..255.
class TintBy : public TintTo {
public:
    static TintBy* create(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    bool init(float duration, int deltaRed, int deltaGreen, int deltaBlue);

    TintBy* clone() const override;
    void startWithTarget(Node* target) override;

private:
    int deltaRed_ = 0;
    int deltaGreen_ = 0;
    int deltaBlue_ = 0;
};

} // namespace engine
