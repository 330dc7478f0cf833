/*
 * Plays named animations on numbered tracks as pure timing: the skeleton file supplies their
 * lengths, and update moves the tracks forward and reports starts and completions. A track has a
 * current entry and a queue. headStartsAt tells when the front of the queue takes over, on the
 * current entry's clock, or as a countdown when nothing plays. planHead works that time out,
 * startHead makes the switch, and advance steps from event to event. Listener calls raised while
 * tracks advance are held back until all of them have moved.
 */
#include "engine/effects/SkeletonAnimation.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/effects/JsonDocument.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Frame steps arrive as floats; sixty of 1/60 s must complete a one-second animation.
constexpr double kTimeEpsilon = 1e-5;
// Bounds the work of one frame when an animation is far shorter than the frame.
constexpr int kMaxEventsPerStep = 1000;
// Greater than any finite time, so std::min picks a real event whenever there is one.
constexpr double kNever = std::numeric_limits<double>::infinity();

} // namespace

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonFile,
                                                     const std::string& atlasFile, float scale) {
    SkeletonAnimation* skeleton = engine::create<SkeletonAnimation>();
    if (skeleton) {
        skeleton->initWithFile(skeletonFile, atlasFile, scale);
    }
    return skeleton;
}

bool SkeletonAnimation::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool SkeletonAnimation::initWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                     float scale) {
    skeletonFile_ = skeletonFile;
    atlasFile_ = atlasFile;
    skeletonScale_ = scale;
    // Cleared before any check can fail, so after a failed load nothing of the previous file
    // remains and knows() refuses all names.
    durations_.clear();
    skins_.clear();
    tracks_.clear();

    FileUtils* files = FileUtils::getInstance();
    // A missing atlas is only reported; the timing needs nothing but the skeleton file.
    if (!atlasFile.empty() && !files->isFileExist(atlasFile)) {
        Log::missingAsset("file", atlasFile);
    }
    const std::string path = files->fullPathForFilename(skeletonFile);
    if (path.empty()) {
        Log::missingAsset("file", skeletonFile);
        return false;
    }
    JsonDocument json;
    if (!json.parse(files->getStringFromFile(path))) {
        Log::error("skeleton: " + skeletonFile + " is unreadable (" + json.error() + ")");
        return false;
    }
    const cJSON* animations = cJSON_GetObjectItemCaseSensitive(json.root(), "animations");
    if (!cJSON_IsObject(animations)) {
        Log::error("skeleton: " + skeletonFile + " has no \"animations\" object");
        return false;
    }
    const cJSON* animation = nullptr;
    cJSON_ArrayForEach(animation, animations) {
        std::optional<double> duration;
        // An entry may be a bare number or an object: "idle": 1.2 and "idle": {"duration": 1.2}
        // give the same length.
        if (cJSON_IsNumber(animation)) {
            duration = animation->valuedouble;
        } else if (cJSON_IsObject(animation)) {
            duration = JsonDocument::number(animation, "duration");
        }
        // Zero passes, and advance handles it separately. A negative or non-finite length would
        // put completions in the past or out of reach.
        if (!duration || !std::isfinite(*duration) || *duration < 0) {
            Log::warning("skeleton: animation \"" + std::string(animation->string) + "\" in " +
                         skeletonFile + " has no usable length; left out");
            continue;
        }
        durations_[animation->string] = *duration;
    }
    const cJSON* skins = cJSON_GetObjectItemCaseSensitive(json.root(), "skins");
    // cJSON_ArrayForEach does nothing on null, so a file without a skin list leaves skins_ empty,
    // and setSkin then accepts any name.
    if (!cJSON_IsArray(skins)) {
        skins = nullptr;
    }
    const cJSON* skin = nullptr;
    cJSON_ArrayForEach(skin, skins) {
        if (cJSON_IsString(skin)) {
            skins_.insert(skin->valuestring);
        }
    }
    return true;
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Logs the miss itself, so callers just return false. It also guards their durations_.at(), which
// throws on an unknown name.
bool SkeletonAnimation::knows(const std::string& name) const {
    if (durations_.count(name)) {
        return true;
    }
    Log::missingAsset("animation", name + " in " + skeletonFile_);
    return false;
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    auto it = durations_.find(name);
    return it == durations_.end() ? 0.0f : static_cast<float>(it->second);
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (!knows(name)) {
        return false;
    }
    Track& t = tracks_[track];
    t.queue.clear();
    Entry entry;
    entry.name = name;
    entry.duration = durations_.at(name);
    entry.loop = loop;
    t.current = std::move(entry);
    // This comes last because outside update the listener runs at once and may clear the track,
    // after which t must not be used.
    emit(EventKind::Start, track, name);
    return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!knows(name)) {
        return false;
    }
    Track& t = tracks_[track];
    Entry entry;
    entry.name = name;
    entry.duration = durations_.at(name);
    entry.loop = loop;
    entry.delay = delay;
    t.queue.push_back(std::move(entry));
    // Only the front of the queue has a planned start; the others depend on the entry before them
    // and are planned when they reach the front.
    if (t.queue.size() == 1) {
        planHead(t);
    }
    return true;
}

void SkeletonAnimation::clearTracks() {
    tracks_.clear();
}

void SkeletonAnimation::clearTrack(int track) {
    tracks_.erase(track);
}

std::string SkeletonAnimation::getCurrentAnimationName(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.current ? it->second.current->name : std::string();
}

float SkeletonAnimation::getCurrentTime(int track) const {
    auto it = tracks_.find(track);
    if (it == tracks_.end() || !it->second.current) {
        return 0.0f;
    }
    const Entry& e = *it->second.current;
    if (e.loop) {
        // Time keeps growing over the rounds of a loop: 2.5 s into a 1 s loop with 2 completions
        // gives 0.5.
        return e.duration > 0 ? static_cast<float>(e.time - e.completions * e.duration) : 0.0f;
    }
    // A finished entry stays current and its time runs on, hence the clamp to its length.
    return static_cast<float>(std::min(e.time, e.duration));
}

void SkeletonAnimation::setTimeScale(float scale) {
    // The negated comparison also catches NaN, which a plain scale < 0 would let through. Zero is
    // accepted and makes time stand still.
    if (!(scale >= 0) || std::isinf(scale)) {
        Log::warning("skeleton: ignoring time scale " + std::to_string(scale) + " for " +
                     skeletonFile_);
        return;
    }
    timeScale_ = scale;
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!skins_.empty() && !skins_.count(name)) {
        Log::missingAsset("skin", name + " in " + skeletonFile_);
        return false;
    }
    skin_ = name;
    return true;
}

void SkeletonAnimation::planHead(Track& track) {
    if (track.queue.empty()) {
        return;
    }
    const double delay = track.queue.front().delay;
    if (!track.current) {
        track.headStartsAt = std::max(0.0, delay);
        return;
    }
    const Entry& current = *track.current;
    double boundary = current.duration;
    if (current.loop) {
        // A loop is left at the end of its running round: 1 s long with two rounds complete gives
        // 3. A loop of zero length has no such end ahead, so the current time serves.
        boundary =
            current.duration > 0 ? (current.completions + 1) * current.duration : current.time;
    }
    // A negative delay cuts the current entry short: -0.2 on a 2 s entry gives 1.8. If the result
    // already lies in the past, the next advance starts the head at once.
    track.headStartsAt = boundary + delay;
}

// The queue must not be empty.
void SkeletonAnimation::startHead(int index, Track& track) {
    Entry entry = std::move(track.queue.front());
    track.queue.pop_front();
    entry.time = 0;
    entry.completions = 0;
    track.current = std::move(entry);
    emit(EventKind::Start, index, track.current->name);
    // Planned only after the switch, because the next start is measured on the new entry's clock,
    // which begins at 0.
    planHead(track);
}

// Handles one event per pass, so a long step crosses starts and completions in order. For a 1 s
// loop at 0.9 and a dt of 0.3, the first pass completes the round at 1.0 with 0.2 left; the second
// finds nothing before 2.0 and stops at 1.2.
void SkeletonAnimation::advance(int index, Track& track, double dt) {
    double remaining = dt;
    // Without this flag a loop of zero length would complete again on each pass until the event
    // limit.
    bool zeroLoopCompleted = false;
    for (int events = 0; events < kMaxEventsPerStep; ++events) {
        if (!track.current) {
            if (track.queue.empty()) {
                return;
            }
            if (track.headStartsAt > remaining + kTimeEpsilon) {
                track.headStartsAt -= remaining;
                return;
            }
            // What is left of the step after the wait goes to the new entry.
            remaining = std::max(0.0, remaining - track.headStartsAt);
            startHead(index, track);
            continue;
        }
        Entry& current = *track.current;
        double nextComplete = kNever;
        if (current.loop) {
            if (current.duration > 0) {
                nextComplete = (current.completions + 1) * current.duration;
            } else if (!zeroLoopCompleted) {
                nextComplete = current.time; // an empty loop completes once a frame
            }
        } else if (current.completions == 0) {
            nextComplete = current.duration;
        }
        const double nextStart = track.queue.empty() ? kNever : track.headStartsAt;
        const double event = std::min(nextComplete, nextStart);
        if (event == kNever || current.time + remaining + kTimeEpsilon < event) {
            current.time += remaining;
            return;
        }
        // An event already behind the current time uses up nothing, and the outer max absorbs the
        // small overshoot that the epsilon allows.
        remaining = std::max(0.0, remaining - std::max(0.0, event - current.time));
        current.time = std::max(current.time, event);
        // At a shared boundary the completion is emitted before the next start. When the start
        // comes earlier, through a negative delay, the replaced entry does not complete.
        if (nextComplete <= event) {
            ++current.completions;
            zeroLoopCompleted = zeroLoopCompleted || current.duration <= 0;
            emit(EventKind::Complete, index, current.name);
        }
        if (!track.queue.empty() && track.headStartsAt <= current.time + kTimeEpsilon) {
            startHead(index, track);
        }
    }
}

void SkeletonAnimation::update(float dt) {
    // A listener may take the skeleton off its parent, which may hold the last reference.
    RefPtr<SkeletonAnimation> keep(this);
    // While this is set, emit only queues, so no listener can change tracks_ during the loop.
    advancing_ = true;
    for (auto& [index, track] : tracks_) {
        advance(index, track, static_cast<double>(dt) * timeScale_);
    }
    advancing_ = false;
    std::vector<Event> events;
    // Taken into a local first, so a listener that sets an animation or calls update again cannot
    // disturb the loop. Events arrive track by track, not sorted by time, and are delivered even
    // if an earlier listener has cleared their track.
    events.swap(pending_);
    for (const Event& e : events) {
        // Calling a copy lets a listener replace itself while it runs; the replacement serves from
        // the next event on.
        Listener listener = e.kind == EventKind::Start ? startListener_ : completeListener_;
        if (listener) {
            listener(e.track, e.name);
        }
    }
}

void SkeletonAnimation::emit(EventKind kind, int track, const std::string& name) {
    if (advancing_) {
        pending_.push_back({kind, track, name});
        return;
    }
    Listener listener = kind == EventKind::Start ? startListener_ : completeListener_;
    if (listener) {
        listener(track, name);
    }
}

} // namespace engine
