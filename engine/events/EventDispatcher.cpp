#include "engine/events/EventDispatcher.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// Drawing order of every node under the root: children below z 0, the node, the rest.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order, next);
    }
    order[node] = next++;
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], order, next);
    }
}

bool isDescendant(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (n == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addListener(EventListener* listener) {
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) {
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->paused_ = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->registered_ || priority == 0) {
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->paused_ = false;
    addListener(listener);
}

EventListenerCustom*
EventDispatcher::addCustomEventListener(const std::string& name,
                                        std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(name, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) {
        return;
    }
    RefPtr<EventListener> keep = *it;
    keep->registered_ = false;
    keep->node_ = nullptr;
    listeners_.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) {
        return;
    }
    std::vector<RefPtr<EventListener>> doomed;
    for (auto& l : listeners_) {
        if (l->node_ && (l->node_ == node || (recursive && isDescendant(l->node_, node)))) {
            doomed.push_back(l);
        }
    }
    for (auto& l : doomed) {
        removeEventListener(l.get());
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    std::vector<RefPtr<EventListener>> doomed;
    for (auto& l : listeners_) {
        if (l->type_ == EventListener::Type::Custom &&
            static_cast<EventListenerCustom*>(l.get())->name_ == name) {
            doomed.push_back(l);
        }
    }
    for (auto& l : doomed) {
        removeEventListener(l.get());
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : listeners_) {
        l->registered_ = false;
        l->node_ = nullptr;
    }
    listeners_.clear();
    touches_.clear();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (auto& l : listeners_) {
        if (l->node_ && (l->node_ == node || (recursive && isDescendant(l->node_, node)))) {
            l->paused_ = true;
        }
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (auto& l : listeners_) {
        if (l->node_ && (l->node_ == node || (recursive && isDescendant(l->node_, node)))) {
            l->paused_ = false;
        }
    }
}

bool EventDispatcher::canHear(const EventListener& l) const {
    if (!l.registered_ || !l.enabled_ || l.paused_) {
        return false;
    }
    return !l.node_ || l.node_->isRunning();
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(int type) const {
    std::vector<RefPtr<EventListener>> negative;
    std::vector<RefPtr<EventListener>> graph;
    std::vector<RefPtr<EventListener>> positive;
    for (const auto& l : listeners_) {
        if (static_cast<int>(l->type_) != type) {
            continue;
        }
        if (l->node_) {
            graph.push_back(l);
        } else if (l->fixedPriority_ < 0) {
            negative.push_back(l);
        } else {
            positive.push_back(l);
        }
    }
    auto byPriority = [](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        if (a->fixedPriority_ != b->fixedPriority_) {
            return a->fixedPriority_ < b->fixedPriority_;
        }
        return a->order_ < b->order_;
    };
    std::stable_sort(negative.begin(), negative.end(), byPriority);
    std::stable_sort(positive.begin(), positive.end(), byPriority);

    if (!graph.empty()) {
        std::unordered_map<const Node*, int> drawOrder;
        int next = 0;
        if (Scene* running = Director::getInstance()->getRunningScene()) {
            if (auto* transition = dynamic_cast<TransitionScene*>(running)) {
                running = transition->getInScene();
            }
            if (running) {
                numberInDrawOrder(running, drawOrder, next);
            }
        }
        // Nodes outside the running scene cannot be hit.
        graph.erase(std::remove_if(graph.begin(), graph.end(),
                                   [&](const RefPtr<EventListener>& l) {
                                       return drawOrder.find(l->node_) == drawOrder.end();
                                   }),
                    graph.end());
        std::stable_sort(graph.begin(), graph.end(),
                         [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
                             int oa = drawOrder[a->node_];
                             int ob = drawOrder[b->node_];
                             if (oa != ob) {
                                 return oa > ob; // front-most first
                             }
                             return a->order_ > b->order_;
                         });
    }
    std::vector<RefPtr<EventListener>> all;
    all.reserve(negative.size() + graph.size() + positive.size());
    all.insert(all.end(), negative.begin(), negative.end());
    all.insert(all.end(), graph.begin(), graph.end());
    all.insert(all.end(), positive.begin(), positive.end());
    return all;
}

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& p) {
    dispatchTouch(Phase::Began, id, p);
}
void EventDispatcher::dispatchTouchMoved(int id, const Vec2& p) {
    dispatchTouch(Phase::Moved, id, p);
}
void EventDispatcher::dispatchTouchEnded(int id, const Vec2& p) {
    dispatchTouch(Phase::Ended, id, p);
}
void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& p) {
    dispatchTouch(Phase::Cancelled, id, p);
}

void EventDispatcher::dispatchTouch(Phase phase, int id, const Vec2& location) {
    if (!enabled_ || dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene())) {
        return;
    }
    RefPtr<Touch> touch;
    if (phase == Phase::Began) {
        touch = RefPtr<Touch>(new Touch(id, location));
        touch->release(); // the handle holds the only reference
        touches_[id] = touch;
    } else {
        auto it = touches_.find(id);
        if (it == touches_.end()) {
            return; // no began for this finger
        }
        touch = it->second;
        touch->moveTo(location);
        if (phase != Phase::Moved) {
            touches_.erase(it);
        }
    }

    const EventTouch::Code code = phase == Phase::Began   ? EventTouch::Code::Began
                                  : phase == Phase::Moved ? EventTouch::Code::Moved
                                  : phase == Phase::Ended ? EventTouch::Code::Ended
                                                          : EventTouch::Code::Cancelled;
    EventTouch event(code);
    for (auto& ref : orderedListeners(static_cast<int>(EventListener::Type::TouchOneByOne))) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
        if (!canHear(*l)) {
            continue;
        }
        RefPtr<Node> keepNode(l->node_);
        event.setCurrentTarget(l->node_);
        bool claimed = false;
        if (phase == Phase::Began) {
            if (l->onTouchBegan && l->onTouchBegan(touch.get(), &event)) {
                claimed = true;
                l->claimed_.push_back(id);
            }
        } else {
            auto it = std::find(l->claimed_.begin(), l->claimed_.end(), id);
            if (it == l->claimed_.end()) {
                continue;
            }
            claimed = true;
            if (phase != Phase::Moved) {
                l->claimed_.erase(it);
            }
            auto& handler = phase == Phase::Moved   ? l->onTouchMoved
                            : phase == Phase::Ended ? l->onTouchEnded
                                                    : l->onTouchCancelled;
            if (handler) {
                handler(touch.get(), &event);
            }
        }
        if (event.isStopped() || (claimed && l->swallow_)) {
            break;
        }
    }
}

void EventDispatcher::dispatchKeyboardEvent(int keyCode, bool pressed) {
    if (!enabled_) {
        return;
    }
    EventKeyboard event(keyCode, pressed);
    for (auto& ref : orderedListeners(static_cast<int>(EventListener::Type::Keyboard))) {
        auto* l = static_cast<EventListenerKeyboard*>(ref.get());
        if (!canHear(*l)) {
            continue;
        }
        RefPtr<Node> keepNode(l->getSceneGraphNode());
        event.setCurrentTarget(l->getSceneGraphNode());
        auto& handler = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (handler) {
            handler(keyCode, &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    EventCustom event(name);
    event.setUserData(userData);
    for (auto& ref : orderedListeners(static_cast<int>(EventListener::Type::Custom))) {
        auto* l = static_cast<EventListenerCustom*>(ref.get());
        if (l->name_ != name || !canHear(*l)) {
            continue;
        }
        RefPtr<Node> keepNode(l->getSceneGraphNode());
        event.setCurrentTarget(l->getSceneGraphNode());
        if (l->callback_) {
            auto callback = l->callback_;
            callback(&event);
        }
        if (event.isStopped()) {
            break;
        }
    }
}

} // namespace engine
