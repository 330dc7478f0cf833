#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

// Reads the node tree of a scene for the host: the `dump` lines and the target of
// `tap NAME`.
class NodeDump {
public:
    // The class of a node without its namespace ("SceneGame", "Button").
    static std::string className(const engine::Node* node);
    // One line a node, indented two spaces a level: class, "name", tag, visible, world
    // position, size, then its text, sprite frame or image when it has one.
    static std::vector<std::string> lines(const engine::Node* root);
    // The front-most (last drawn) node of that name below the root that is visible with all
    // its ancestors and takes touches.
    static engine::Node* findTouchTarget(engine::Node* root, const std::string& name);
};
