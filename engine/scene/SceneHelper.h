#pragma once

#include <string>

namespace engine {

class Node;

// Lookups over a loaded tree. Both search depth-first in drawing order, the root first,
// and go through the roots of nested scene files like any other node.
class SceneHelper {
public:
    static Node* seekNodeByName(Node* root, const std::string& name);
    static Node* seekNodeByTag(Node* root, int tag);
    template <class T> static T* seekByName(Node* root, const std::string& name) {
        return dynamic_cast<T*>(seekNodeByName(root, name));
    }
};

} // namespace engine
