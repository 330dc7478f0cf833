/*
 * Counts references and deletes the object at zero, so counted objects must live on the heap and
 * must not be touched after a caller gives up its last reference.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(refCount_ > 0);
    ++refCount_;
}

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    // The count stays unchanged here; the pool takes over one existing reference and releases it
    // later.
    AutoreleasePool::instance().add(this);
    return this;
}

} // namespace engine
