#pragma once

#include <utility>

namespace engine {

// Two-phase creation: allocate, run `init` with the arguments, and hand the object to the
// autorelease pool. When `init` fails the object is destroyed and nothing is returned.
// Every node, layer, scene and action class builds its static `create` on this.
template <class T, class... Args> T* create(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
