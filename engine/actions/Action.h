#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of everything a node can run. The action manager calls `startWithTarget` once, then
// `step` every frame with the frame's time until `isDone`, then `stop`.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    // t runs from 0 to 1 over the action's duration.
    virtual void update(float t);
    virtual bool isDone() const;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

} // namespace engine
