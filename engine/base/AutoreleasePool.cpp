/*
 * Keeps a list of raw pointers in which each entry stands for one release still owed, so an object
 * added twice is released twice.
 */
#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Ref*> pending;
    // Releasing may run destructors that autorelease more objects; swapping first keeps those
    // additions out of the list being walked.
    pending.swap(objects_);
    for (Ref* object : pending) {
        object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine
