#pragma once

#include "engine/nodes/Node.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// A skeletal animation from one of our skeleton files (docs/effects-formats.md), which
// lists the animations and their lengths. Nothing is drawn; the tracks keep their timing and
// tell the listeners when animations start and complete.
//
// Queueing: an animation added behind a non-looping one starts `delay` seconds after that
// one ends; behind a looping one it starts `delay` seconds after the loop iteration in
// progress when it reached the head of the queue completes. A non-looping animation with
// nothing behind it stays on its last frame (it remains the track's current animation).
class SkeletonAnimation : public Node {
public:
    using Listener = std::function<void(int track, const std::string& animation)>;

    // A missing or unreadable skeleton file gives an empty skeleton: every animation is
    // unknown.
    static SkeletonAnimation* createWithFile(const std::string& skeletonFile,
                                             const std::string& atlasFile, float scale = 1.0f);
    bool init() override;
    bool initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    void onEnter() override;
    void update(float dt) override;

    // Replaces what the track plays and drops its queue. Unknown names are logged (once
    // each) and change nothing; so false.
    bool setAnimation(int track, const std::string& name, bool loop);
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    void clearTracks();
    void clearTrack(int track = 0);

    // "" when the track plays nothing.
    std::string getCurrentAnimationName(int track = 0) const;
    // Seconds into the current animation (within the current loop iteration).
    float getCurrentTime(int track = 0) const;
    bool hasAnimation(const std::string& name) const { return durations_.count(name) != 0; }
    // Length of an animation; 0 for an unknown one.
    float getAnimationDuration(const std::string& name) const;

    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale_; }
    // Called each time an animation reaches its end, every loop iteration included.
    void setCompleteListener(Listener listener) { completeListener_ = std::move(listener); }
    void setStartListener(Listener listener) { startListener_ = std::move(listener); }

    // A skeleton file that lists its skins refuses others (logged once each); one that lists
    // none takes any name.
    bool setSkin(const std::string& name);
    const std::string& getSkin() const { return skin_; }

    const std::string& getSkeletonFile() const { return skeletonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getSkeletonScale() const { return skeletonScale_; }

private:
    struct Entry {
        std::string name;
        double duration = 0;
        bool loop = false;
        double delay = 0;
        double time = 0;     // seconds since it started, loops included
        int completions = 0; // times it reached its end
    };
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
        // When the queue's head starts, on the current entry's clock (or, with no current
        // entry, in seconds from now).
        double headStartsAt = 0;
    };
    enum class EventKind { Start, Complete };
    struct Event {
        EventKind kind;
        int track;
        std::string name;
    };

    bool knows(const std::string& name) const;
    void planHead(Track& track);
    void startHead(int index, Track& track);
    void advance(int index, Track& track, double dt);
    void emit(EventKind kind, int track, const std::string& name);

    std::string skeletonFile_;
    std::string atlasFile_;
    float skeletonScale_ = 1.0f;
    std::map<std::string, double> durations_;
    std::set<std::string> skins_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1.0f;
    std::string skin_ = "default";
    Listener completeListener_;
    Listener startListener_;
    // While the tracks advance, listeners wait so that they may change the tracks freely.
    bool advancing_ = false;
    std::vector<Event> pending_;
};

} // namespace engine
