#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
    // Releasing an action may release the last hold on a node, whose destructor calls back
    // into this manager: let the entries die only once the table is empty.
    std::vector<Entry> dying = std::move(entries_);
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
    // The removed entries are released only after the table is whole again: an action's
    // release may destroy a node, and the node's destructor removes its own actions from
    // this table (and compacts it) while we are still here.
    std::vector<Entry> kept;
    std::vector<Entry> dying;
    kept.reserve(entries_.size());
    for (Entry& e : entries_) {
        (e.removed ? dying : kept).push_back(std::move(e));
    }
    entries_ = std::move(kept);
}

} // namespace engine
