#pragma once

#include "engine/nodes/Node.h"

namespace engine {

class Camera;

// The root of a screen. It fills the design resolution, and tells the director's observer
// when named children come and go while it is the running scene.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    using Node::addChild;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;

    Camera* getDefaultCamera() const { return defaultCamera_; }

private:
    void announceAdded(Node* child);
    Camera* defaultCamera_ = nullptr;
};

} // namespace engine
