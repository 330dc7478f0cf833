/*
 * Sets up the root of a screen with a default camera, and reports named children to the director
 * while the scene is shown. The overrides let Node change the tree first and report afterwards.
 */
#include "engine/nodes/Scene.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/nodes/Camera.h"

namespace engine {

Scene* Scene::create() {
    return engine::create<Scene>();
}

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    defaultCamera_ = Camera::create();
    if (defaultCamera_) {
        const Size size = getContentSize();
        // Centres the camera, so a 960 by 640 scene puts it at (480, 320).
        defaultCamera_->setPosition3D(Vec3(size.width / 2, size.height / 2, 1.0f));
        // The qualified call bypasses the overrides, so the camera is not announced.
        Node::addChild(defaultCamera_, 0, std::string("__default_camera"));
    }
    return true;
}

void Scene::announceAdded(Node* child) {
    Director* director = Director::getInstance();
    if (child && !child->getName().empty() && director->isSceneShown(this)) {
        director->notifySceneChildAdded(this, child);
    }
}

void Scene::addChild(Node* child, int localZOrder, const std::string& name) {
    Node::addChild(child, localZOrder, name);
    announceAdded(child);
}

void Scene::addChild(Node* child, int localZOrder, int tag) {
    Node::addChild(child, localZOrder, tag);
    announceAdded(child);
}

void Scene::addChild(Node* child, int localZOrder) {
    Node::addChild(child, localZOrder);
    announceAdded(child);
}

void Scene::removeChild(Node* child, bool cleanup) {
    if (!child || child->getParent() != this) {
        return;
    }
    // Node::removeChild drops the tree's reference, which may be the last one. This keeps the
    // child alive for the name check and the report.
    RefPtr<Node> keep(child);
    Node::removeChild(child, cleanup);
    Director* director = Director::getInstance();
    if (!keep->getName().empty() && director->isSceneShown(this)) {
        director->notifySceneChildRemoved(this, keep.get());
    }
}

} // namespace engine
