#pragma once

namespace engine {

class Node;
class Scene;

// Watches what the director shows: the desktop host writes these into its transcript.
class DirectorObserver {
public:
    virtual ~DirectorObserver() = default;
    // A scene (never a transition) became the running one.
    virtual void sceneBecameRunning(Scene* scene) = 0;
    // A named child was added to or removed from the scene being shown.
    virtual void sceneChildAdded(Scene* scene, Node* child) = 0;
    virtual void sceneChildRemoved(Scene* scene, Node* child) = 0;
};

} // namespace engine
