#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/TimelineData.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// Plays the key frames of a scene file over the tree loaded from that file. Run it on the
// file's root node; it finds the animated nodes by their per-file ids (nodes of nested
// files belong to their own file's timeline and are left alone).
//
// Time runs at 60 frames per second times the time speed, and the playhead moves in whole
// frames: playing 0..20 once shows frame 1 after one 1/60 s step and frame 20 after the
// twentieth, and calls the last-frame callback in that step. Looping plays take
// end − start frames per pass, the end frame and the start frame being the same moment:
// after frame end comes frame start + 1 (so a loop whose first and last key frames match
// never shows the same picture twice). The last-frame callback is called on every arrival
// at the end frame, looping or not; a non-looping play stops there.
//
// Key frames: numbers move linearly (or by the key frame's ease) from a key frame to the
// next; visible, picture and z-order jump at each key frame. Before a track's first key
// frame its first value holds, after the last one its last value.
//
// Frame events fire as the playhead enters their frame during playback (the start frame's
// on the first step of a play and again at each loop wrap); going to a frame does not
// fire them.
//
// The timeline never finishes by itself, so it can be played again at any time.
class ActionTimeline : public Action {
public:
    static constexpr float kFramesPerSecond = 60.0f;
    using FrameEventCallback = std::function<void(const std::string& event, int frame)>;

    // An empty timeline of duration 0.
    static ActionTimeline* create();
    static ActionTimeline* create(std::shared_ptr<const TimelineData> data);
    bool init();
    bool init(std::shared_ptr<const TimelineData> data);
    // Same key frames and time speed; not playing, at frame 0, without callbacks.
    ActionTimeline* clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    // Plays from `start` to the duration, looping.
    void gotoFrameAndPlay(int start);
    void gotoFrameAndPlay(int start, bool loop);
    void gotoFrameAndPlay(int start, int end, bool loop);
    // Shows `frame` at once and stops there.
    void gotoFrameAndPause(int frame);
    // Plays a named animation of the file; false (and a log line) when there is none.
    bool play(const std::string& animationName, bool loop);
    bool isAnimationInfoExists(const std::string& animationName) const;
    void pause();
    void resume();
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }

    int getCurrentFrame() const { return current_; }
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    // Last frame of the timeline.
    int getDuration() const { return data_->duration; }
    void setTimeSpeed(float speed);
    float getTimeSpeed() const { return speed_; }

    void setLastFrameCallFunc(std::function<void()> callback) { lastFrame_ = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrame_ = nullptr; }
    void setFrameEventCallFunc(FrameEventCallback callback) { frameEvent_ = std::move(callback); }
    void clearFrameEventCallFunc() { frameEvent_ = nullptr; }

    const TimelineData& getData() const { return *data_; }

private:
    struct Binding {
        Node* node = nullptr;                               // the target itself is not retained
        RefPtr<Node> held;                                  // descendants are
        std::size_t lastKey = static_cast<std::size_t>(-1); // step tracks: key shown
    };

    int clampFrame(int frame) const;
    void resolveTargets();
    void applyFrame(int frame);
    void applyTrack(const TimelineData::Track& track, Binding& binding, int frame);
    void fireEvents(int frame);
    // One whole frame of playback; false when the play has ended.
    bool advanceOneFrame();

    std::shared_ptr<const TimelineData> data_;
    std::vector<Binding> bindings_; // one per track, filled when started on a target
    bool resolved_ = false;

    int start_ = 0;
    int end_ = 0;
    int current_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool positioned_ = false;   // a goto happened: the current frame is shown on start
    bool startPending_ = false; // the start frame's events are due on the next step
    bool atLoopEnd_ = false;    // the playhead sits on the end frame of a looping play
    double frameTime_ = 0;      // time towards the next frame, in frames
    unsigned generation_ = 0;   // bumped by every goto, so callbacks may start a new play
    float speed_ = 1.0f;

    std::function<void()> lastFrame_;
    FrameEventCallback frameEvent_;
};

} // namespace engine
