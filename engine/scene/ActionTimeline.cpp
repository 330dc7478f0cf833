/*
 * Moves a playhead over key frame tracks in whole frames and writes the resulting values to the
 * nodes of a loaded tree. A goto sets the range and bumps a generation counter; `step` turns
 * elapsed time into frames, `advanceOneFrame` moves the playhead and runs the callbacks, and
 * `applyFrame` writes the tracks to the nodes found by id. Callbacks may pause the play or start
 * another, so the playback code compares the generation with a saved value before it goes on.
 */
#include "engine/scene/ActionTimeline.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/scene/SceneNodeData.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

// Sixty float steps of 1/60 s must make sixty whole frames.
constexpr double kFrameEpsilon = 1e-4;

// Rounds before clamping, so 254.6 gives 255 and -3 gives 0 instead of wrapping.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

void showPicture(Node* node, const ScenePicture& picture) {
    if (picture.empty()) {
        return;
    }
    picture.loadSheet();
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        picture.applyTo(sprite);
    } else if (auto* image = dynamic_cast<ui::ImageView*>(node)) {
        image->loadTexture(picture.name, picture.resType());
    } else if (auto* button = dynamic_cast<ui::Button*>(node)) {
        button->loadTextureNormal(picture.name, picture.resType());
    } else if (auto* bar = dynamic_cast<ui::LoadingBar*>(node)) {
        bar->loadTexture(picture.name, picture.resType());
    }
}

// Nodes of one file by id. Below a nested root only the children the including file gave
// it are that file's; the rest belong to the nested file. `skipIncluded` drops the
// including file's children of the target itself, when the target is a nested root
// playing its own file.
void collectIds(Node* node, std::unordered_map<int, Node*>& ids, bool foreign, bool skipIncluded) {
    for (Node* child : node->getChildren()) {
        SceneNodeData* data = SceneNodeData::of(child);
        const bool included = data && data->isAddedByIncluder();
        // A skipped child takes its whole subtree with it, because the recursion below is not
        // reached.
        if ((foreign && !included) || (skipIncluded && included)) {
            continue;
        }
        if (data && data->getNodeId() != SceneNodeData::kNoId) {
            // `emplace` keeps the node found first when an id occurs twice.
            ids.emplace(data->getNodeId(), child);
        }
        collectIds(child, ids, data && data->isNestedRoot(), false);
    }
}

} // namespace

ActionTimeline* ActionTimeline::create() {
    return engine::create<ActionTimeline>();
}

ActionTimeline* ActionTimeline::create(std::shared_ptr<const TimelineData> data) {
    return engine::create<ActionTimeline>(std::move(data));
}

bool ActionTimeline::init() {
    // Empty data instead of null lets the other methods read `data_` without a check.
    return init(std::make_shared<const TimelineData>());
}

bool ActionTimeline::init(std::shared_ptr<const TimelineData> data) {
    if (!data) {
        return false;
    }
    data_ = std::move(data);
    speed_ = data_->speed;
    return true;
}

ActionTimeline* ActionTimeline::clone() const {
    // The copy shares the key frame data, which is const, through the same pointer.
    ActionTimeline* copy = ActionTimeline::create(data_);
    if (copy) {
        copy->speed_ = speed_;
    }
    return copy;
}

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    resolved_ = false;
    resolveTargets();
    // A goto made before the action had a target could not show its frame, so it is shown now.
    if (positioned_) {
        applyFrame(current_);
    }
}

void ActionTimeline::stop() {
    bindings_.clear();
    resolved_ = false;
    Action::stop();
}

void ActionTimeline::resolveTargets() {
    bindings_.clear();
    if (!target_) {
        return;
    }
    std::unordered_map<int, Node*> ids;
    SceneNodeData* own = SceneNodeData::of(target_);
    const bool nested = own && own->isNestedRoot();
    if (own) {
        // A nested root carries two ids. As the target it plays its own file, so the id from
        // inside that file counts, not the one the including file gave it.
        const int id = nested ? own->getRootNodeId() : own->getNodeId();
        if (id != SceneNodeData::kNoId) {
            ids.emplace(id, target_);
        }
    }
    collectIds(target_, ids, false, nested);
    // Bindings run parallel to the tracks by index. A track whose id is not found keeps a null
    // node, and `applyFrame` passes over it.
    bindings_.resize(data_->tracks.size());
    for (std::size_t i = 0; i < data_->tracks.size(); ++i) {
        auto it = ids.find(data_->tracks[i].nodeId);
        if (it == ids.end()) {
            continue;
        }
        bindings_[i].node = it->second;
        if (it->second != target_) {
            bindings_[i].held = it->second;
        }
    }
    resolved_ = true;
}

int ActionTimeline::clampFrame(int frame) const {
    // The inner `max` keeps the upper bound from falling below the lower one, which `std::clamp`
    // requires.
    return std::clamp(frame, 0, std::max(0, data_->duration));
}

void ActionTimeline::gotoFrameAndPlay(int start) {
    gotoFrameAndPlay(start, true);
}

void ActionTimeline::gotoFrameAndPlay(int start, bool loop) {
    gotoFrameAndPlay(start, data_->duration, loop);
}

void ActionTimeline::gotoFrameAndPlay(int start, int end, bool loop) {
    ++generation_;
    start_ = clampFrame(start);
    // With a duration of 60, a play of 50..90 becomes 50..60, and 30..10 becomes the single frame
    // 30.
    end_ = std::max(start_, clampFrame(end));
    current_ = start_;
    loop_ = loop;
    playing_ = true;
    positioned_ = true;
    startPending_ = true;
    atLoopEnd_ = false;
    frameTime_ = 0;
    for (Binding& b : bindings_) {
        // Forgetting the last key makes `applyTrack` write visible, z-order and picture again,
        // even if the same key is still current.
        b.lastKey = static_cast<std::size_t>(-1);
    }
    applyFrame(current_);
}

// The range and the loop flag of the earlier play are kept, so `resume` carries on towards that
// play's end. With no earlier play the end is 0 and `resume` does nothing.
void ActionTimeline::gotoFrameAndPause(int frame) {
    ++generation_;
    current_ = clampFrame(frame);
    playing_ = false;
    positioned_ = true;
    startPending_ = false;
    atLoopEnd_ = false;
    frameTime_ = 0;
    for (Binding& b : bindings_) {
        b.lastKey = static_cast<std::size_t>(-1);
    }
    applyFrame(current_);
}

bool ActionTimeline::isAnimationInfoExists(const std::string& animationName) const {
    return std::any_of(data_->animations.begin(), data_->animations.end(),
                       [&](const auto& a) { return a.name == animationName; });
}

bool ActionTimeline::play(const std::string& animationName, bool loop) {
    for (const auto& a : data_->animations) {
        if (a.name == animationName) {
            gotoFrameAndPlay(a.startFrame, a.endFrame, loop);
            return true;
        }
    }
    Log::warning("ActionTimeline: no animation named '" + animationName + "'");
    return false;
}

void ActionTimeline::pause() {
    playing_ = false;
}

void ActionTimeline::resume() {
    // Resuming a play that already ran to its end would only call the end callback again.
    if (positioned_ && (loop_ || current_ < end_)) {
        playing_ = true;
    }
}

void ActionTimeline::setTimeSpeed(float speed) {
    // An infinite speed would keep the frame loop in `step` from ending. Zero is allowed: the
    // timeline counts as playing but stands still.
    if (!std::isfinite(speed) || speed < 0) {
        Log::warning("ActionTimeline: time speed " + std::to_string(speed) +
                     " is not a non-negative number; keeping " + std::to_string(speed_));
        return;
    }
    speed_ = speed;
}

void ActionTimeline::step(float dt) {
    if (!playing_ || !target_) {
        return;
    }
    RefPtr<ActionTimeline> self(this); // a callback may stop the action
    const unsigned generation = generation_;
    if (startPending_) {
        // Cleared before the events fire, so that a goto made in a callback can set it again for
        // the new play.
        startPending_ = false;
        fireEvents(start_);
        if (generation != generation_ || !playing_) {
            return;
        }
        if (start_ == end_) {
            // A play of one frame arrives at its end at once; looping it just holds.
            if (!loop_) {
                playing_ = false;
                if (lastFrame_) {
                    // The call goes through a copy because the callback may replace or clear
                    // `lastFrame_` while it runs.
                    auto callback = lastFrame_;
                    callback();
                }
            }
            return;
        }
    }
    // Fractions carry over to the next step: a `dt` of 0.025 at speed 1 adds 1.5 frames, so the
    // playhead moves one frame and 0.5 remains.
    frameTime_ += static_cast<double>(dt) * kFramesPerSecond * speed_;
    bool moved = false;
    while (playing_ && frameTime_ >= 1.0 - kFrameEpsilon) {
        frameTime_ -= 1.0;
        moved = true;
        if (!advanceOneFrame()) {
            break;
        }
    }
    // The nodes are written once, however many frames were passed. If a callback started another
    // play, its goto has already shown the right frame.
    if (moved && generation == generation_ && target_) {
        applyFrame(current_);
    }
}

bool ActionTimeline::advanceOneFrame() {
    const unsigned generation = generation_;
    if (atLoopEnd_) {
        atLoopEnd_ = false;
        fireEvents(start_);
        if (generation != generation_ || !playing_) {
            return false;
        }
        // The end and start frames are one moment: a loop over 0..20 that sits on 20 fires the
        // events of frame 0, then moves to 1.
        current_ = start_ + 1;
    } else {
        ++current_;
    }
    fireEvents(current_);
    if (generation != generation_ || !playing_) {
        return false;
    }
    if (current_ < end_) {
        return true;
    }
    current_ = end_;
    // The state is settled before the callback runs, so the callback sees whether the play has
    // ended, and a play it starts is not overwritten afterwards.
    if (loop_) {
        atLoopEnd_ = true;
    } else {
        playing_ = false;
    }
    // The callback sees the end frame's values.
    applyFrame(current_);
    if (lastFrame_) {
        auto callback = lastFrame_;
        callback();
    }
    return generation == generation_ && playing_;
}

void ActionTimeline::fireEvents(int frame) {
    if (!frameEvent_ || data_->events.empty()) {
        return;
    }
    // The binary search needs the events sorted by frame, as `SceneReader::readTimeline` leaves
    // them.
    auto it = std::lower_bound(data_->events.begin(), data_->events.end(), frame,
                               [](const auto& e, int f) { return e.frame < f; });
    const unsigned generation = generation_;
    for (; it != data_->events.end() && it->frame == frame; ++it) {
        auto callback = frameEvent_;
        callback(it->name, frame);
        // A goto drops the remaining events of this frame; a mere pause lets them fire.
        if (generation != generation_) {
            return;
        }
    }
}

void ActionTimeline::applyFrame(int frame) {
    if (!target_) {
        return;
    }
    if (!resolved_) {
        resolveTargets();
    }
    for (std::size_t i = 0; i < data_->tracks.size() && i < bindings_.size(); ++i) {
        if (bindings_[i].node) {
            applyTrack(data_->tracks[i], bindings_[i], frame);
        }
    }
}

void ActionTimeline::applyTrack(const TimelineData::Track& track, Binding& binding, int frame) {
    const auto& keys = track.keys;
    if (keys.empty()) {
        return;
    }
    // The last key frame at or before `frame`; before the first, the first holds.
    auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                  [](int f, const auto& k) { return f < k.frame; });
    // With keys on frames 0, 10 and 20, frame 15 selects the key at 10, and so does frame 10
    // itself.
    const std::size_t index = after == keys.begin() ? 0 : std::size_t(after - keys.begin()) - 1;
    const TimelineData::KeyFrame& key = keys[index];
    Node* node = binding.node;

    if (TimelineData::isStepProperty(track.property)) {
        // Writing only on a change of key avoids reloading pictures on each frame and leaves alone
        // what other code sets on the node between two keys.
        if (binding.lastKey == index) {
            return;
        }
        binding.lastKey = index;
        switch (track.property) {
        case TimelineData::Property::Visible:
            node->setVisible(key.values[0] != 0);
            break;
        case TimelineData::Property::ZOrder:
            node->setLocalZOrder(static_cast<int>(std::lround(key.values[0])));
            break;
        case TimelineData::Property::Picture:
            showPicture(node, key.picture);
            break;
        default:
            break;
        }
        return;
    }

    float v[3] = {key.values[0], key.values[1], key.values[2]};
    // Halfway between a key of 100 on frame 10 and one of 200 on frame 20, a linear ease gives
    // 150. The next key lies after `frame`, so the divisor is never zero.
    if (frame > key.frame && index + 1 < keys.size()) {
        const TimelineData::KeyFrame& next = keys[index + 1];
        const float t = float(frame - key.frame) / float(next.frame - key.frame);
        const float e = TimelineData::ease(key.ease, t);
        for (int c = 0; c < 3; ++c) {
            v[c] = key.values[c] + (next.values[c] - key.values[c]) * e;
        }
    }
    switch (track.property) {
    case TimelineData::Property::Position:
        node->setPosition(Vec2(v[0], v[1]));
        break;
    case TimelineData::Property::Scale:
        node->setScaleX(v[0]);
        node->setScaleY(v[1]);
        break;
    case TimelineData::Property::Rotation:
        node->setRotation(v[0]);
        break;
    case TimelineData::Property::Skew:
        node->setSkewX(v[0]);
        node->setSkewY(v[1]);
        break;
    case TimelineData::Property::Opacity:
        node->setOpacity(toByte(v[0]));
        break;
    case TimelineData::Property::Color:
        node->setColor(Color3B(toByte(v[0]), toByte(v[1]), toByte(v[2])));
        break;
    default:
        break;
    }
}

} // namespace engine
