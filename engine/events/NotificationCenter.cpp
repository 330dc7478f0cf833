#include "engine/events/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter center;
    return &center;
}

void NotificationCenter::addObserver(const void* target, Callback callback,
                                     const std::string& name) {
    if (hasObserver(target, name)) {
        return;
    }
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    auto it = std::find_if(observers_.begin(), observers_.end(),
                           [&](const auto& o) { return o->target == target && o->name == name; });
    if (it != observers_.end()) {
        (*it)->removed = true;
        observers_.erase(it);
    }
}

int NotificationCenter::removeAllObservers(const void* target) {
    int removed = 0;
    for (auto& o : observers_) {
        if (o->target == target) {
            o->removed = true;
            ++removed;
        }
    }
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [](const auto& o) { return o->removed; }),
                     observers_.end());
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    if (postHook_) {
        postHook_(name);
    }
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (const auto& o : observers_) {
        if (o->name == name) {
            snapshot.push_back(o);
        }
    }
    for (const auto& o : snapshot) {
        if (!o->removed) {
            Callback callback = o->callback; // the observer may remove itself while running
            callback(object);
        }
    }
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const auto& o) { return o->target == target && o->name == name; });
}

std::size_t NotificationCenter::observerCount() const {
    return observers_.size();
}

void NotificationCenter::removeEverything() {
    for (auto& o : observers_) {
        o->removed = true;
    }
    observers_.clear();
}

} // namespace engine
