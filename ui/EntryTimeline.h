#pragma once

namespace engine {
class ActionTimeline;
class Node;
} // namespace engine

// The timeline of the editor file named by UI-name entry `entry`, run on `node` and stopped
// at `frame` (the pose a widget binds in). nullptr, and nothing run, when the entry has no
// name or the file cannot be read (the loader says which).
engine::ActionTimeline* runEntryTimeline(engine::Node* node, int entry, int frame);
