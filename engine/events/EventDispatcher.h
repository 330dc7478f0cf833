#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class EventCustom;
class EventListener;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class Node;
class Touch;

// Routes touches, keys and custom events to listeners. Listeners may be added or removed
// from inside a handler, and a handler may dispatch a new event (a tutorial injecting a
// tap); each dispatch walks a snapshot, skipping listeners removed meanwhile. The node of a
// scene-graph listener is kept alive until its handler returns.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    EventListenerCustom* addCustomEventListener(const std::string& name,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& name);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    // While disabled nothing is dispatched (the director disables it during transitions).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Touches in design coordinates, by touch id.
    void dispatchTouchBegan(int id, const Vec2& location);
    void dispatchTouchMoved(int id, const Vec2& location);
    void dispatchTouchEnded(int id, const Vec2& location);
    void dispatchTouchCancelled(int id, const Vec2& location);
    void dispatchKeyboardEvent(int keyCode, bool pressed);
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);

    std::size_t listenerCount() const { return listeners_.size(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    void addListener(EventListener* listener);
    void dispatchTouch(Phase phase, int id, const Vec2& location);
    // Listeners of a type in hearing order: negative fixed priorities, the scene graph
    // front-most first, positive fixed priorities.
    std::vector<RefPtr<EventListener>> orderedListeners(int type) const;
    bool canHear(const EventListener& listener) const;

    std::vector<RefPtr<EventListener>> listeners_;
    std::map<int, RefPtr<Touch>> touches_;
    unsigned nextOrder_ = 0;
    bool enabled_ = true;
};

} // namespace engine
