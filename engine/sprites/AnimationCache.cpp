/*
 * Keeps one process-wide map from names to animations, created on first use and holding a
 * reference to each entry.
 */
#include "engine/sprites/AnimationCache.h"

#include <memory>

namespace engine {
namespace {

std::unique_ptr<AnimationCache>& instance() {
    static std::unique_ptr<AnimationCache> s;
    return s;
}

} // namespace

AnimationCache* AnimationCache::getInstance() {
    auto& s = instance();
    if (!s) {
        s = std::make_unique<AnimationCache>();
    }
    return s.get();
}

// The next getInstance builds a new, empty cache, so pointers to the old one must not be kept.
void AnimationCache::destroyInstance() {
    instance().reset();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) {
        animations_[name] = animation;
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    // Unlike operator[], find adds no null entry for an unknown name.
    auto it = animations_.find(name);
    return it != animations_.end() ? it->second.get() : nullptr;
}

void AnimationCache::removeAnimation(const std::string& name) {
    animations_.erase(name);
}

} // namespace engine
