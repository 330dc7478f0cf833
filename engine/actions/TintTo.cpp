/*
 * Blends a node's colour channel by channel. startWithTarget samples the colour into start_, and
 * update mixes from there to end_ without reading the node again, so the result depends on t alone
 * and not on earlier frames.
 */
#include "engine/actions/TintTo.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t mixChannel(uint8_t from, uint8_t to, float t) {
    float value = std::lerp(static_cast<float>(from), static_cast<float>(to), t);
    // Rounds to the nearest step, so 0 to 255 at t = 0.5 gives 127.5 and then 128. The clamp
    // matters when t leaves 0..1: at 1.2 the same mix is 306 and becomes 255.
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    return engine::create<TintTo>(duration, color);
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return engine::create<TintTo>(duration, Color3B(red, green, blue));
}

bool TintTo::init(float duration, const Color3B& color) {
    end_ = color;
    return initWithDuration(duration);
}

TintTo* TintTo::clone() const {
    return TintTo::create(duration_, end_);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        start_ = target->getColor();
    }
}

void TintTo::update(float t) {
    if (target_) {
        target_->setColor({mixChannel(start_.r, end_.r, t), mixChannel(start_.g, end_.g, t),
                           mixChannel(start_.b, end_.b, t)});
    }
}

} // namespace engine
