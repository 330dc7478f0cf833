/*
 * Builds cameras through the shared create helper, with the base node's setup.
 */
#include "engine/nodes/Camera.h"

#include "engine/base/Create.h"

namespace engine {

Camera* Camera::create() {
    return engine::create<Camera>();
}

bool Camera::init() {
    return Node::init();
}

} // namespace engine
