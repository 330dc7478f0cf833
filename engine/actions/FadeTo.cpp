/*
 * Blends opacity from the value read at the start to a fixed end value.
 */
#include "engine/actions/FadeTo.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return engine::create<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return FadeTo::create(duration_, end_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        start_ = target->getOpacity();
    }
}

void FadeTo::update(float t) {
    if (target_) {
        // Eases may overshoot past either end; clamp before narrowing.
        float value = std::lerp(static_cast<float>(start_), static_cast<float>(end_), t);
        // Fading from 0 to 255 with an eased t of 1.1 gives about 280, which would wrap to about
        // 24 if narrowed unclamped.
        target_->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
    }
}

} // namespace engine
