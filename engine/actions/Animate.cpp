/*
 * Turns elapsed time into a frame of an animation and shows it on a sprite. init lays out the
 * frame start times of one pass, and advanceTo finds the loop and frame for a given time, touching
 * the sprite only when that pair changes. Both stepping and update end up in advanceTo.
 */
#include "engine/actions/Animate.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation) {
    return engine::create<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) {
        Log::error("Animate: no animation to play");
        return false;
    }
    animation_ = animation;
    loops_ = animation->getLoops();
    // advanceTo computes loops_ - 1 on an unsigned value, so zero must not get through.
    if (loops_ == 0) {
        Log::warning("Animate: animation with zero loops, playing it once");
        loops_ = 1;
    }
    const double unit = animation->getDelayPerUnit();
    double units = 0;
    frameStarts_.clear();
    for (const auto& frame : animation->getFrames()) {
        // Frames of 1, 2 and 1 units at 0.1 s start at 0, 0.1 and 0.3, and the pass lasts 0.4 s.
        frameStarts_.push_back(units * unit);
        units += frame->getDelayUnits();
    }
    passLength_ = units * unit;
    return initWithDuration(static_cast<float>(passLength_ * loops_));
}

Animate* Animate::clone() const {
    return Animate::create(animation_->clone());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // No real key is negative, so the first advance always sets a frame, even on a restart.
    shown_ = -1;
    originalFrame_.reset();
    if (!sprite_) {
        if (target) {
            Log::warning("Animate: node '" + target->getName() + "' is not a sprite");
        }
        return;
    }
    if (animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite_->getSpriteFrame();
    }
}

void Animate::stop() {
    if (sprite_ && originalFrame_) {
        sprite_->setSpriteFrame(originalFrame_.get());
    }
    sprite_ = nullptr;
    originalFrame_.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    // Containers pass seconds but eases pass fractions, so the fraction is scaled to seconds here.
    advanceTo(t >= 1.0f ? static_cast<double>(duration_) : static_cast<double>(t) * duration_);
}

void Animate::advanceTo(double time) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || !target_ || frames.empty() || frames.size() != frameStarts_.size()) {
        return;
    }
    time = std::clamp(time, 0.0, static_cast<double>(duration_));
    // These defaults mean the end of the last loop. They stand when the time reaches the full
    // length, so the last frame stays up instead of wrapping to the first.
    unsigned loop = loops_ - 1;
    double inPass = passLength_;
    if (passLength_ > 0) {
        const double passes = std::floor((time + kTimeEpsilon) / passLength_);
        if (passes < loops_) {
            loop = static_cast<unsigned>(passes);
            inPass = time - passLength_ * loop;
        }
    }
    // Finds the first frame starting later, then steps back one: with starts 0, 0.1 and 0.3, 0.15
    // s gives index 1.
    auto next = std::upper_bound(frameStarts_.begin(), frameStarts_.end(), inPass + kTimeEpsilon);
    const std::size_t index = static_cast<std::size_t>(next - frameStarts_.begin()) - 1;
    const long key =
        static_cast<long>(loop) * static_cast<long>(frames.size()) + static_cast<long>(index);
    if (key != shown_) {
        shown_ = key;
        sprite_->setSpriteFrame(frames[index]->getSpriteFrame());
    }
}

} // namespace engine
