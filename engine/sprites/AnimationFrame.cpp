/*
 * Creates and copies single animation steps; a clone is a new step that shares the sprite frame of
 * its source.
 */
#include "engine/sprites/AnimationFrame.h"

#include "engine/base/Create.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits) {
    return engine::create<AnimationFrame>(spriteFrame, delayUnits);
}

bool AnimationFrame::init(SpriteFrame* spriteFrame, float delayUnits) {
    // A delay of zero units is accepted; only negative ones are refused.
    if (!spriteFrame || delayUnits < 0) {
        return false;
    }
    spriteFrame_ = spriteFrame;
    delayUnits_ = delayUnits;
    return true;
}

AnimationFrame* AnimationFrame::clone() const {
    return AnimationFrame::create(spriteFrame_.get(), delayUnits_);
}

} // namespace engine
