#pragma once

#include <initializer_list>

namespace engine {
class Node;
}

// Widgets of an editor scene looked up by UI-name entry. An entry without a name finds
// nothing (an empty name would match any unnamed child).

// The child of `parent` named by `entry`; nullptr without a parent or a name.
engine::Node* childByEntry(engine::Node* parent, int entry);
// The node named by `entry` anywhere under `parent`.
engine::Node* findByEntry(engine::Node* parent, int entry);
// The node reached from `node` through the names of `entries`, one level each; nullptr when
// a step is missing.
engine::Node* childAt(engine::Node* node, std::initializer_list<int> entries);
