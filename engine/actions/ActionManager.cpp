#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
    entries_.clear();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    Entry e;
    e.action = action;
    e.target = target;
    e.fresh = updating_;
    entries_.push_back(std::move(e));
    if (paused) {
        pauseTarget(target);
    }
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (Entry& e : entries_) {
        if (!e.removed && e.action.get() == action) {
            e.removed = true;
            break;
        }
    }
    if (!updating_) {
        compact();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (Entry& e : entries_) {
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            e.removed = true;
            break;
        }
    }
    if (!updating_) {
        compact();
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target && e.action->getTag() == tag) {
            e.removed = true;
        }
    }
    if (!updating_) {
        compact();
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target) {
            e.removed = true;
        }
    }
    pausedTargets_.erase(std::remove(pausedTargets_.begin(), pausedTargets_.end(), target),
                         pausedTargets_.end());
    if (!updating_) {
        compact();
    }
}

void ActionManager::removeAllActions() {
    for (Entry& e : entries_) {
        e.removed = true;
    }
    pausedTargets_.clear();
    if (!updating_) {
        compact();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_) {
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            return e.action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [target](const Entry& e) { return !e.removed && e.target == target; }));
}

std::size_t ActionManager::numberOfRunningActions() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (!isTargetPaused(target)) {
        pausedTargets_.push_back(target);
    }
}

void ActionManager::resumeTarget(Node* target) {
    pausedTargets_.erase(std::remove(pausedTargets_.begin(), pausedTargets_.end(), target),
                         pausedTargets_.end());
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void ActionManager::update(float dt) {
    updating_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed || entries_[i].fresh || isTargetPaused(entries_[i].target)) {
            continue;
        }
        // Keep both alive through the step: a remove-self may release the node.
        RefPtr<Action> action = entries_[i].action;
        RefPtr<Node> target = entries_[i].target;
        action->step(dt);
        // The step may have added entries (moving the vector) or removed this one.
        if (!entries_[i].removed && action->isDone()) {
            action->stop();
            entries_[i].removed = true;
        }
    }
    updating_ = false;
    for (Entry& e : entries_) {
        e.fresh = false;
    }
    compact();
}

void ActionManager::compact() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
        entries_.end());
}

} // namespace engine
