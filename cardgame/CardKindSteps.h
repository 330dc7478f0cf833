#pragma once

#include <initializer_list>
#include <string>

namespace engine {
class ActionTimeline;
class FiniteTimeAction;
class Node;
} // namespace engine

// Small steps the special card kinds share for their faces and removal animations.
namespace CardKindSteps {

// A number into a text of either kind (plain or bitmap font); nothing without a label.
void showNumber(engine::Node* label, int value);
// The number of cards a number or dice card pays out: the number picture "edi/num<count>"
// on its back plate, both hidden below 1.
void showCardCount(engine::Node* number, engine::Node* back, int count);
// The lift that starts the removal of the volcano, windmill, key and magnets: the card
// scales to 1.3, moves to the middle of the table and turns upright, together in 0.5 s.
engine::FiniteTimeAction* liftToMiddle();
constexpr float kLiftSeconds = 0.5f;
// The one-off shake of a picture: 0.05 s later it moves within 0.05 s to a random offset of
// -3..+2 px on each axis.
void shakeOnce(engine::Node* picture);
// Plays a stretch of a timeline; nothing without one.
void play(engine::ActionTimeline* timeline, int from, int to, bool loop);
// An editor scene by UI-name entry, its timeline running on it (timeline may be nullptr);
// nullptr when the scene cannot be loaded (the loader names it).
engine::Node* loadScene(int entry, engine::ActionTimeline*& timeline);

} // namespace CardKindSteps
