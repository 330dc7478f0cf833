#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

#include <vector>

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

// Plays a frame animation on a sprite: each frame shows from the moment its start time is
// reached, over the animation's loops; the last frame stays up at the end unless the
// animation asks for the sprite's earlier frame back. A target that is not a sprite is logged
// when the action starts and left alone.
class Animate : public ActionInterval {
public:
    // A null animation is logged and gives no Animate; zero loops play once.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void advanceTo(double time) override;

    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    unsigned loops_ = 1;
    double passLength_ = 0;
    // Start of each frame within one pass, in seconds.
    std::vector<double> frameStarts_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> originalFrame_;
    // loop × frame count + frame index of the frame on show, or -1 before the first.
    long shown_ = -1;
};

} // namespace engine
