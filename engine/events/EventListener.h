#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class EventCustom;
class EventKeyboard;
class Event;
class Node;
class Touch;

// A listener is either bound to a node (scene-graph priority: the front-most node hears
// first, and only while the node is running and not paused) or has a fixed priority
// (negative values before the scene graph, positive after).
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Custom };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }
    bool isPaused() const { return paused_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned order_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    // Began claims the touch by returning true; only a claiming listener hears the rest.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // A swallowing listener that claimed a touch keeps it from the listeners behind it.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    friend class EventDispatcher;
    bool swallow_ = false;
    std::vector<int> claimed_;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    bool init() { return true; }
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}

    std::function<void(int keyCode, Event*)> onKeyPressed;
    std::function<void(int keyCode, Event*)> onKeyReleased;
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& name,
                                       std::function<void(EventCustom*)> callback);
    bool init(const std::string& name, std::function<void(EventCustom*)> callback);
    EventListenerCustom() : EventListener(Type::Custom) {}

    const std::string& getEventName() const { return name_; }

private:
    friend class EventDispatcher;
    std::string name_;
    std::function<void(EventCustom*)> callback_;
};

} // namespace engine
