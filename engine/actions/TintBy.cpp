/*
 * Reuses the base class's interpolation with an end colour worked out at start. The base call must
 * come first because it records the node's current colour in start_, to which the signed deltas
 * are added; a later start therefore shifts from the colour the node has by then.
 */
#include "engine/actions/TintBy.h"

#include "engine/base/Create.h"

#include <algorithm>

namespace engine {
namespace {

uint8_t shiftChannel(uint8_t from, int delta) {
    // The sum is made in int so it can leave the byte range before clamping: 200 + 100 gives 255,
    // and 20 - 50 gives 0.
    return static_cast<uint8_t>(std::clamp(static_cast<int>(from) + delta, 0, 255));
}

} // namespace

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return engine::create<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    deltaRed_ = deltaRed;
    deltaGreen_ = deltaGreen;
    deltaBlue_ = deltaBlue;
    return initWithDuration(duration);
}

TintBy* TintBy::clone() const {
    return TintBy::create(duration_, deltaRed_, deltaGreen_, deltaBlue_);
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    end_ = {shiftChannel(start_.r, deltaRed_), shiftChannel(start_.g, deltaGreen_),
            shiftChannel(start_.b, deltaBlue_)};
}

} // namespace engine
