#pragma once

#include <cstdint>

namespace engine {

// Intrusive reference count shared by every engine object (nodes, actions, components).
// A new object starts with one reference held by its creator; `autorelease` hands that
// reference to the frame's autorelease pool, which drops it at the end of the frame.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();

    unsigned referenceCount() const { return refCount_; }

private:
    unsigned refCount_ = 1;
};

} // namespace engine
