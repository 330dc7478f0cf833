/*
 * Builds and edits the frame list of an animation and works out its timing. The creation,
 * replacement and clone paths all append through addFrame, which drops null pointers, so frames_
 * holds no null entry and the loops here dereference without a check. Plain sprite frames are
 * first wrapped in an AnimationFrame of one delay unit.
 */
#include "engine/sprites/Animation.h"

#include "engine/base/Create.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create() {
    return engine::create<Animation>();
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned loops) {
    return engine::create<Animation>(frames, delayPerUnit, loops);
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay,
                                             unsigned loops) {
    Animation* animation = engine::create<Animation>();
    if (animation && !animation->initWithSpriteFrames(frames, delay, loops)) {
        return nullptr; // still owned by the autorelease pool
    }
    return animation;
}

bool Animation::init() {
    return true;
}

bool Animation::init(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                     unsigned loops) {
    // Tested before any member changes, so a refused init leaves the animation as it was.
    if (delayPerUnit < 0) {
        return false;
    }
    setFrames(frames);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

bool Animation::initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay,
                                     unsigned loops) {
    if (delay < 0) {
        return false;
    }
    frames_.clear();
    // Null entries are skipped, so the animation can end up with fewer frames than the list passed
    // in.
    for (SpriteFrame* frame : frames) {
        addSpriteFrame(frame);
    }
    delayPerUnit_ = delay;
    loops_ = loops;
    return true;
}

Animation* Animation::clone() const {
    Animation* copy = Animation::create();
    for (const auto& frame : frames_) {
        // Each step is cloned, so changing delay units in the copy leaves this animation alone,
        // while both go on sharing the same sprite frames.
        copy->addFrame(frame->clone());
    }
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        addFrame(AnimationFrame::create(frame, 1.0f));
    }
}

void Animation::addSpriteFrameWithName(const std::string& frameName) {
    addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

void Animation::addFrame(AnimationFrame* frame) {
    if (frame) {
        frames_.emplace_back(frame);
    }
}

void Animation::setFrames(const std::vector<AnimationFrame*>& frames) {
    frames_.clear();
    for (AnimationFrame* frame : frames) {
        addFrame(frame);
    }
}

float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (const auto& frame : frames_) {
        units += frame->getDelayUnits();
    }
    return units;
}

// Loops are not counted: steps of 1, 1 and 2 units at 0.25 seconds per unit give 4 × 0.25 = 1
// second, even when loops_ is 3.
float Animation::getDuration() const {
    return getTotalDelayUnits() * delayPerUnit_;
}

} // namespace engine
