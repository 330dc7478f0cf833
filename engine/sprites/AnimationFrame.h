#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

// One step of a frame animation: the picture to show and how long to show it, counted in
// the animation's delay units so that a whole animation can be sped up in one place.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits);
    bool init(SpriteFrame* spriteFrame, float delayUnits);
    AnimationFrame* clone() const;

    SpriteFrame* getSpriteFrame() const { return spriteFrame_.get(); }
    void setSpriteFrame(SpriteFrame* frame) { spriteFrame_ = frame; }
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float units) { delayUnits_ = units; }

private:
    RefPtr<SpriteFrame> spriteFrame_;
    float delayUnits_ = 1;
};

} // namespace engine
