/*
 * Wraps an interval action and feeds it reshaped time. The ease is what gets started, stepped and
 * stopped: it passes start and stop on to the wrapped action, and each update goes through the
 * subclass's formula before reaching the wrapped action's update. The wrapped action is never
 * stepped itself, so its own elapsed time stays at zero.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"

#include <cmath>

namespace engine {
namespace {

// With this value the back curves leave the 0 to 1 range by about 0.1.
constexpr float kBackOvershoot = 1.70158f;

} // namespace

// The duration is read once here, so changing the wrapped action's duration later does not change
// the ease's.
bool ActionEase::init(ActionInterval* action) {
    if (!action) {
        Log::error("ease: no action to ease");
        return false;
    }
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The wrapped action must be started too, since that is where actions such as FadeTo record
    // the value they begin from.
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // Passing the stop on lets a wrapped Animate put the sprite's original frame back.
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The formulas land on 0 and 1 only up to rounding; the ends must be exact.
    if (t <= 0.0f) {
        inner_->update(0.0f);
    } else if (t >= 1.0f) {
        inner_->update(1.0f);
    } else {
        // The result can lie outside 0 to 1 with the back eases, so the wrapped action's update
        // has to cope with that.
        inner_->update(ease(t));
    }
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    return engine::create<EaseSineIn>(action);
}

EaseSineIn* EaseSineIn::clone() const {
    // The wrapped action is cloned as well, because it holds per-run state that two eases must not
    // share.
    return EaseSineIn::create(inner_->clone());
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    return engine::create<EaseSineOut>(action);
}

EaseSineOut* EaseSineOut::clone() const {
    return EaseSineOut::create(inner_->clone());
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return engine::create<EaseSineInOut>(action);
}

EaseSineInOut* EaseSineInOut::clone() const {
    return EaseSineInOut::create(inner_->clone());
}

EaseCubicActionIn* EaseCubicActionIn::create(ActionInterval* action) {
    return engine::create<EaseCubicActionIn>(action);
}

EaseCubicActionIn* EaseCubicActionIn::clone() const {
    return EaseCubicActionIn::create(inner_->clone());
}

EaseCubicActionOut* EaseCubicActionOut::create(ActionInterval* action) {
    return engine::create<EaseCubicActionOut>(action);
}

EaseCubicActionOut* EaseCubicActionOut::clone() const {
    return EaseCubicActionOut::create(inner_->clone());
}

EaseCubicActionInOut* EaseCubicActionInOut::create(ActionInterval* action) {
    return engine::create<EaseCubicActionInOut>(action);
}

EaseCubicActionInOut* EaseCubicActionInOut::clone() const {
    return EaseCubicActionInOut::create(inner_->clone());
}

EaseQuarticActionIn* EaseQuarticActionIn::create(ActionInterval* action) {
    return engine::create<EaseQuarticActionIn>(action);
}

EaseQuarticActionIn* EaseQuarticActionIn::clone() const {
    return EaseQuarticActionIn::create(inner_->clone());
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return engine::create<EaseBackIn>(action);
}

EaseBackIn* EaseBackIn::clone() const {
    return EaseBackIn::create(inner_->clone());
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return engine::create<EaseBackOut>(action);
}

EaseBackOut* EaseBackOut::clone() const {
    return EaseBackOut::create(inner_->clone());
}

float EaseSineIn::ease(float t) const {
    return 1.0f - std::cos(t * kPi / 2);
}

float EaseSineOut::ease(float t) const {
    return std::sin(t * kPi / 2);
}

float EaseSineInOut::ease(float t) const {
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

float EaseCubicActionIn::ease(float t) const {
    return t * t * t;
}

float EaseCubicActionOut::ease(float t) const {
    // u runs from -1 to 0, so the curve starts fast: t = 0.5 gives -0.125 + 1 = 0.875.
    float u = t - 1.0f;
    return u * u * u + 1.0f;
}

float EaseCubicActionInOut::ease(float t) const {
    // Both halves meet at 0.5: 4 * 0.125 on this side, and u = -1 giving -0.5 + 1 on the other.
    if (t < 0.5f) {
        return 4.0f * t * t * t;
    }
    float u = 2.0f * t - 2.0f;
    return 0.5f * u * u * u + 1.0f;
}

float EaseQuarticActionIn::ease(float t) const {
    return t * t * t * t;
}

float EaseBackIn::ease(float t) const {
    // Negative while t is below about 0.63; t = 0.5 gives about -0.088.
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

float EaseBackOut::ease(float t) const {
    float u = t - 1.0f;
    // EaseBackIn mirrored, 1 - in(1 - t): t = 0.58 gives about 1.1.
    return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return engine::create<EaseOut>(action, rate);
}

bool EaseOut::init(ActionInterval* action, float rate) {
    // NaN fails every comparison, so it needs the isfinite test; a zero rate would divide by zero
    // in ease().
    if (!std::isfinite(rate) || rate <= 0) {
        Log::warning("EaseOut: rate " + std::to_string(rate) + " is not usable, using 1");
        rate = 1;
    }
    rate_ = rate;
    return ActionEase::init(action);
}

EaseOut* EaseOut::clone() const {
    return EaseOut::create(inner_->clone(), rate_);
}

float EaseOut::ease(float t) const {
    // With rate 2, t = 0.25 gives 0.5.
    return std::pow(t, 1.0f / rate_);
}

} // namespace engine
