/*
 * Finds the first node in a tree, the given root included, that has a wanted name or tag, using
 * one recursive search that takes the test as a parameter.
 */
#include "engine/scene/SceneHelper.h"

#include "engine/nodes/Node.h"

namespace engine {
namespace {

template <class Match> Node* seek(Node* node, const Match& match) {
    if (!node) {
        return nullptr;
    }
    if (match(node)) {
        return node;
    }
    for (Node* child : node->getChildren()) {
        // The first match ends the search, so later duplicates are never reached.
        if (Node* found = seek(child, match)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Node* SceneHelper::seekNodeByName(Node* root, const std::string& name) {
    return seek(root, [&](const Node* n) { return n->getName() == name; });
}

Node* SceneHelper::seekNodeByTag(Node* root, int tag) {
    return seek(root, [&](const Node* n) { return n->getTag() == tag; });
}

} // namespace engine
