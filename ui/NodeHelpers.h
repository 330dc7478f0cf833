#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class ActionTimeline;
class Animation;
class FiniteTimeAction;
class Node;
class ParticleSystem;
} // namespace engine

// Placing things in rows, flight paths, and small conveniences for delayed work, timelines,
// particles and frame animations.

// Slot `index` of a row of `count` slots `spacing` apart around `centre` (same y). One slot
// sits on the centre; two sit spacing/2 either side (index 0 on the left); three at
// -spacing, 0 and +spacing; any other count from the left at
// spacing - spacing/2 + index * spacing - count * spacing/2. Every halving is an integer
// division that truncates toward zero, so an odd spacing leaves the row half a point off
// centre.
engine::Vec2 slotPosition(engine::Vec2 centre, int index, int count, int spacing);

// A Bezier control point for a flight from `a` to `b`: `along` of the way from a to b, then
// `side` times the distance out to the right of the direction of flight (turned by -90
// degrees) or to its left (+90 degrees). For a = b it is a itself.
engine::Vec2 controlPointRight(engine::Vec2 a, engine::Vec2 b, float side, float along);
engine::Vec2 controlPointLeft(engine::Vec2 a, engine::Vec2 b, float side, float along);

// Runs `action` after `seconds` on a helper: an empty node added to `parent` that waits,
// runs the action on itself and removes itself when the action is done. The delayed work
// thus belongs to neither the parent's own actions (stopActions(parent) leaves it running)
// nor outlives the parent. The action's target is the helper, so it is meant for calls
// (CallFunc, or a sequence of them with delays); an action that moves or fades a node
// should run on that node from inside such a call.
void runAfterDelay(engine::Node* parent, engine::FiniteTimeAction* action, float seconds);

// After (from - offset)/60 s (at once when that is negative) plays `timeline` from frame
// `from` to frame `to`, looping; the wait runs on `node`, which should be the node the
// timeline runs on (it is run on `node` then when it runs nowhere yet). Nothing happens
// when either is missing.
void playTimelineAfter(engine::Node* node, engine::ActionTimeline* timeline, int from, int to,
                       int offset);

// A particle system from `file`, placed, anchored and scaled, added to `parent`, that
// removes itself when it has finished. A missing file gives a system that finishes at once.
// nullptr, with a log line, without a parent.
engine::ParticleSystem* addParticle(engine::Node* parent, const char* file, engine::Vec2 position,
                                    engine::Vec2 anchor, float scale);

// An animation of the sprite frames "<prefix><k>.png" from the sprite-frame cache, played
// once with `delay` seconds per frame, stored in the animation cache under `cacheName`
// (replacing one of that name) and returned. The frame numbers k are (i mod frames) + 1 for
// i from start to start + frames - 1, so a start other than 0 begins part-way and wraps
// round: 4 frames from start 2 are 3, 4, 1, 2. A frame missing from the cache is reported
// once and left out. nullptr, with a log line and nothing stored, when `prefix` or
// `cacheName` is null or `frames` is below 1.
engine::Animation* addAnimation(const char* prefix, int frames, float delay, const char* cacheName,
                                int start);

// Stops every action of the node (nothing for nullptr).
void stopActions(engine::Node* node);
