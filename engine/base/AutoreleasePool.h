#pragma once

#include <vector>

namespace engine {

class Ref;

// Holds the creation references of objects made during a frame and drops them when drained.
// The director drains it once at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases every object added so far. Objects autoreleased while draining are kept for
    // the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace engine
