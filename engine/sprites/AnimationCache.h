#pragma once

#include "engine/base/RefPtr.h"
#include "engine/sprites/Animation.h"

#include <map>
#include <string>

namespace engine {

// Named animations shared by the game (an animation added once is played from many places).
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    AnimationCache() = default;
    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

    // Replaces an animation of the same name.
    void addAnimation(Animation* animation, const std::string& name);
    // nullptr when no animation has that name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations() { animations_.clear(); }
    std::size_t size() const { return animations_.size(); }

private:
    std::map<std::string, RefPtr<Animation>> animations_;
};

} // namespace engine
