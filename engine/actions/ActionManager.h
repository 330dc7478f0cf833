#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

#include <vector>

namespace engine {

class Action;
class Node;

// Steps the running actions of every node once per frame. An action added during the
// manager's own update (from an action's callback) first steps on the next frame.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    std::size_t numberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target = nullptr;
        bool removed = false;
        bool fresh = false;
    };

    void compact();

    std::vector<Entry> entries_;
    std::vector<const Node*> pausedTargets_;
    bool updating_ = false;
};

} // namespace engine
