#pragma once

#include "engine/ui/Widget.h"

// The press look every button of the game shares: held down, a button shrinks to 0.9 and
// turns grey (180, 180, 180); released or cancelled, it is back at 1.0 and white. A touch
// handler starts with
//
//     if (!applyButtonFeedback(sender, type)) {
//         return;
//     }
//
// and then acts, on the release only.

// Shows the look for one touch event of `sender` (a node; anything else is left alone) and
// returns true when the event is the release, the moment a button acts.
bool applyButtonFeedback(engine::Ref* sender, engine::ui::TouchEventType type);
