#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/sprites/AnimationFrame.h"
#include "engine/sprites/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {

// A frame animation: an ordered list of frames, each lasting its delay units times
// `delayPerUnit` seconds, played `loops` times in a row by the Animate action (wrap that
// in a repeat-forever action for an endless one). With `restoreOriginalFrame` the sprite
// gets its earlier frame back when the action stops.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned loops = 1);
    // Each sprite frame lasts one unit of `delay` seconds.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delay = 0, unsigned loops = 1);
    bool init();
    bool init(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops);
    bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops);
    Animation* clone() const;

    // Appends a frame of one delay unit; null frames are ignored.
    void addSpriteFrame(SpriteFrame* frame);
    // Appends the frame of that name from the sprite frame cache (a missing name is
    // logged once and skipped).
    void addSpriteFrameWithName(const std::string& frameName);
    void addFrame(AnimationFrame* frame);

    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return frames_; }
    void setFrames(const std::vector<AnimationFrame*>& frames);

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    float getTotalDelayUnits() const;
    // Seconds of one pass: total delay units × delay per unit.
    float getDuration() const;

private:
    std::vector<RefPtr<AnimationFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
