#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Named notifications between screens. Observers are keyed by target and name; posting
// calls the observers registered for the name at the moment of the post, in registration
// order, skipping any removed meanwhile.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;
    using PostHook = std::function<void(const std::string& name)>;

    static NotificationCenter* getInstance();

    void addObserver(const void* target, Callback callback, const std::string& name);
    void removeObserver(const void* target, const std::string& name);
    // Returns how many observers were removed.
    int removeAllObservers(const void* target);
    void postNotification(const std::string& name, Ref* object = nullptr);
    bool hasObserver(const void* target, const std::string& name) const;
    std::size_t observerCount() const;
    void removeEverything();

    // Told of every post before the observers run (the host's transcript).
    void setPostHook(PostHook hook) { postHook_ = std::move(hook); }

private:
    struct Observer {
        const void* target;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
    PostHook postHook_;
};

} // namespace engine
