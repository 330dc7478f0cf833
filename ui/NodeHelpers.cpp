/*
 * Computes row positions and curve control points, and starts delayed actions, timelines,
 * particles and frame animations for the caller. The functions share no variables: what they start
 * lives on the given node, on a child added to it, or in the animation cache. The two delays
 * differ in where they wait: runAfterDelay uses a new child, playTimelineAfter the node itself, so
 * stopActions on that node cancels only the second.
 */
#include "ui/NodeHelpers.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/nodes/Node.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/AnimationCache.h"
#include "engine/sprites/SpriteFrameCache.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::Vec2;

namespace {

// The direction of flight from a to b with the length of the flight, turned a quarter
// clockwise (sign -1) or anticlockwise (sign +1), and scaled by `side`, from the point
// `along` of the way.
Vec2 controlPoint(Vec2 a, Vec2 b, float side, float along, float sign) {
    const Vec2 flight = b - a;
    const Vec2 unit = flight.normalized();
    // With sign +1 this is (-y, x), a quarter turn anticlockwise with y pointing up; -1 flips it.
    // From (0, 0) to (100, 0) with side and along at 0.5, +1 gives (50, 50) and -1 gives (50,
    // -50).
    const Vec2 turned(-sign * unit.y, sign * unit.x);
    return a + flight * along + turned * (side * flight.length());
}

} // namespace

Vec2 slotPosition(Vec2 centre, int index, int count, int spacing) {
    int offset = 0;
    // Small counts have their own cases because the general formula can sit off centre for an odd
    // spacing: three slots 5 apart would get -4, 1, 6 instead of -5, 0, 5.
    switch (count) {
    case 1:
        break;
    case 2:
        offset = index == 0 ? -(spacing / 2) : spacing / 2;
        break;
    case 3:
        offset = (index - 1) * spacing;
        break;
    default:
        // Four slots 10 apart get -15, -5, 5, 15. The product count * spacing is halved as a
        // whole, so regrouping the terms can change the result for odd values.
        offset = spacing - spacing / 2 + index * spacing - count * spacing / 2;
        break;
    }
    return Vec2(centre.x + static_cast<float>(offset), centre.y);
}

Vec2 controlPointRight(Vec2 a, Vec2 b, float side, float along) {
    return controlPoint(a, b, side, along, -1.0f);
}

Vec2 controlPointLeft(Vec2 a, Vec2 b, float side, float along) {
    return controlPoint(a, b, side, along, 1.0f);
}

void runAfterDelay(engine::Node* parent, engine::FiniteTimeAction* action, float seconds) {
    if (parent == nullptr || action == nullptr) {
        engine::Log::warning(std::string("runAfterDelay: no ") +
                             (parent == nullptr ? "parent" : "action") + ", nothing is run");
        return;
    }
    engine::Node* helper = engine::Node::create();
    parent->addChild(helper);
    // RemoveSelf has to come last: it takes the helper away only once the action has finished, and
    // without it each call would leave an empty child behind. A negative wait counts as zero.
    helper->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(seconds, 0.0f)),
                                               action, engine::RemoveSelf::create()));
}

void playTimelineAfter(engine::Node* node, engine::ActionTimeline* timeline, int from, int to,
                       int offset) {
    if (node == nullptr || timeline == nullptr) {
        return;
    }
    // For frame 90 with an offset of 30 the wait is (90 - 30) / 60 = 1 second.
    const float delay = std::max(0.0f, static_cast<float>(from - offset) /
                                           engine::ActionTimeline::kFramesPerSecond);
    // The call runs on `node`, which is alive then; the timeline is held until it comes.
    engine::RefPtr<engine::ActionTimeline> held(timeline);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::CallFunc::create([node, held, from, to] {
                                                 // A timeline without a target is not being stepped
                                                 // by any node, so it is run here before the jump;
                                                 // one that already has a target must not be run a
                                                 // second time.
                                                 if (held->getTarget() == nullptr) {
                                                     node->runAction(held.get());
                                                 }
                                                 held->gotoFrameAndPlay(from, to, true);
                                             })));
}

engine::ParticleSystem* addParticle(engine::Node* parent, const char* file, Vec2 position,
                                    Vec2 anchor, float scale) {
    // Building a std::string from a null pointer is undefined behaviour, so a null file becomes an
    // empty name before the log or the loader uses it.
    const std::string name = file != nullptr ? file : "";
    if (parent == nullptr) {
        engine::Log::warning("addParticle: no parent for " + name);
        return nullptr;
    }
    engine::ParticleSystem* particle = engine::ParticleSystem::create(name);
    if (particle == nullptr) {
        return nullptr;
    }
    particle->setPosition(position);
    particle->setAnchorPoint(anchor);
    particle->setScale(scale);
    // The system leaves its parent by itself, so a caller that keeps the returned pointer beyond
    // that moment needs its own reference.
    particle->setAutoRemoveOnFinish(true);
    parent->addChild(particle);
    return particle;
}

engine::Animation* addAnimation(const char* prefix, int frames, float delay, const char* cacheName,
                                int start) {
    // The frame check also protects the code below: 0 would be a divisor in the modulo, and a
    // negative number would turn into a huge size in reserve.
    if (prefix == nullptr || cacheName == nullptr || frames < 1) {
        engine::Log::warning("addAnimation: needs a frame prefix, a cache name and at least one "
                             "frame (" +
                             std::to_string(frames) + " given); nothing is stored");
        return nullptr;
    }
    auto* sprites = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> list;
    list.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // (start + i) mod frames, kept non-negative for a negative start.
        const long long k = ((static_cast<long long>(start) + i) % frames + frames) % frames;
        // k counts from 0, the names from 1. A start of -1 with 4 frames gives k = 3, 0, 1, 2 and
        // so the names 4, 1, 2, 3.
        const std::string name = prefix + std::to_string(k + 1) + ".png";
        if (engine::SpriteFrame* frame = sprites->getSpriteFrameByName(name)) {
            list.push_back(frame);
        }
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(list, delay, 1);
    if (animation != nullptr) {
        engine::AnimationCache::getInstance()->addAnimation(animation, cacheName);
    }
    return animation;
}

void stopActions(engine::Node* node) {
    if (node != nullptr) {
        node->stopAllActions();
    }
}
