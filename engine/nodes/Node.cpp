/*
 * Keeps the tree of nodes: it owns children, combines transforms, colour and opacity along the
 * parent chain, and passes enter, exit and cleanup downwards. Additions end in insertChild and
 * removals in detachChild, which keep the parent link, the reference count and the running state
 * in step. Actions, timed callbacks and listeners live in the director's services, keyed by the
 * node's pointer, so they must be withdrawn before the node dies. Work added while running_ is
 * false starts paused, and onEnter resumes it.
 */
#include "engine/nodes/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The counter is shared by all nodes, so a higher number means a later arrival even across
// parents. It starts at 1, leaving 0 for a node that has not yet been added or reordered.
unsigned nextOrderOfArrival() {
    static unsigned counter = 0;
    return ++counter;
}

Director& director() {
    return *Director::getInstance();
}

} // namespace

Node::Node() = default;

Node* Node::create() {
    return engine::create<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    // A child may be held elsewhere and outlive this node, so its back pointer is cleared before
    // the reference is dropped.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // A node can be destroyed when no director exists, so this asks before using one. The services
    // know the node by its address, which is about to become invalid.
    if (Director::hasInstance()) {
        director().getActionManager()->removeAllActionsFromTarget(this);
        director().getScheduler()->unscheduleAllForTarget(this);
        director().getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// --- children --------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Goes through the virtual two-argument form, so an override such as Scene's sees this call
    // too. The child keeps the z-order it already has.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        return;
    }
    // Set before insertion because insertChild may run the child's onEnter, which can then read
    // the tag.
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        return;
    }
    child->name_ = name;
    insertChild(child, localZOrder);
}

// Takes a reference to the child and brings its placement, inherited colour and opacity, and
// running state into line with this node. A child that already has a parent is refused, so moving
// one means removing it first, with the caller holding a reference in between.
void Node::insertChild(Node* child, int localZOrder) {
    if (child->parent_) {
        Log::error("addChild: node '" + child->name_ + "' already has a parent");
        return;
    }
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    children_.push_back(child);
    // Marks the order as stale without sorting, so adding many children in a row costs one sort at
    // the next getChildren.
    childrenSorted_ = false;
    // The fraction may have been set without a parent, or worked out against an earlier parent's
    // size, so the position is computed again here.
    if (child->usingNormalizedPosition_) {
        child->setNormalizedPosition(child->normalizedPosition_);
    }
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    // This node has already begun entering, so the child gets both calls here. Under a stopped
    // parent they wait until the parent itself enters.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) {
        return;
    }
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanup);
    }
}

// The order matters: the exit calls run while the child still has its parent, cleanup follows, and
// the release comes last because it may destroy the child.
void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren(bool cleanup) {
    // Uses the virtual removeChild so that an override sees each removal. Reading the list afresh
    // on each pass copes with callbacks that add or remove children.
    while (!children_.empty()) {
        removeChild(children_.back(), cleanup);
    }
}

// The parent's release may destroy this node, so a caller without its own reference must not touch
// it afterwards.
void Node::removeFromParent(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

// Searches direct children and returns the first match in the list's present order, so with
// duplicate tags the answer can change once the list has been sorted.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

// Sorts when the order is asked for, not when it changes. Z-orders 1, 0, 1 with arrivals 5, 6, 7
// come out as arrivals 6, 5, 7.
void Node::sortChildren() const {
    if (childrenSorted_) {
        return;
    }
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) {
            return a->localZOrder_ < b->localZOrder_;
        }
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
}

// Climbs to the topmost ancestor and returns null when that is not a Scene, as in a subtree that
// is not attached to one.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) {
        n = n->parent_;
    }
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setLocalZOrder(int z) {
    localZOrder_ = z;
    // The fresh number places the node after siblings of equal z-order, even when z itself has not
    // changed.
    orderOfArrival_ = nextOrderOfArrival();
    if (parent_) {
        parent_->childrenSorted_ = false;
    }
}

// --- transform ---------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    // An explicit position ends placement by fraction; otherwise the parent's next resize would
    // overwrite it.
    usingNormalizedPosition_ = false;
}

void Node::setPosition3D(const Vec3& p) {
    setPosition(Vec2(p.x, p.y));
    positionZ_ = p.z;
}

// Without a parent this stores the fraction, and insertChild calls it again later. It writes
// position_ directly because setPosition would switch the fractional mode off. A fraction of (0.5,
// 0.25) in a 960 by 640 parent gives (480, 160).
void Node::setNormalizedPosition(const Vec2& p) {
    normalizedPosition_ = p;
    usingNormalizedPosition_ = true;
    if (parent_) {
        const Size& s = parent_->contentSize_;
        position_ = Vec2(p.x * s.width, p.y * s.height);
    }
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // Children placed by fraction depend on this size and are placed again; the others keep their
    // positions.
    for (Node* child : children_) {
        if (child->usingNormalizedPosition_) {
            child->setNormalizedPosition(child->normalizedPosition_);
        }
    }
}

// Maps this node's space, with its origin at the content's bottom-left corner, into the parent's.
// Without scale or rotation, a 100 by 50 node with anchor (0.5, 0.5) at (200, 100) has its centre
// there and its corner at (150, 75). With ignoreAnchor_ set, the corner is at (200, 100) and the
// centre at (250, 125).
AffineTransform Node::nodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    float x = position_.x;
    float y = position_.y;
    if (ignoreAnchor_) {
        x += anchor.x;
        y += anchor.y;
    }
    // Tilting about x or y shows the node edge-on in an orthographic view.
    const float sx = scaleX_ * std::cos(degreesToRadians(rotation3D_.y));
    // A tilt of 60 degrees halves the scale, and one of 180 degrees makes it negative, which
    // mirrors the node.
    const float sy = scaleY_ * std::cos(degreesToRadians(rotation3D_.x));
    const float r = degreesToRadians(rotation3D_.z);
    const float cr = std::cos(r);
    const float sr = std::sin(r);

    // position · rotation (clockwise) · scale · skew · (−anchor)
    AffineTransform rotateScale{cr * sx, -sr * sx, sr * sy, cr * sy, x, y};
    if (skewX_ != 0 || skewY_ != 0) {
        AffineTransform skew{
            1, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1, 0, 0};
        rotateScale = rotateScale * skew;
    }
    // This shift is the first step a point goes through, so skew, scale and rotation all work
    // about the anchor.
    if (anchor.x != 0 || anchor.y != 0) {
        rotateScale = rotateScale * AffineTransform::translation(-anchor.x, -anchor.y);
    }
    return rotateScale;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through this node's transform first and
    // the root's last. The result is not cached, and the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) {
        t = p->nodeToParentTransform() * t;
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return nodeToWorldTransform().apply(local);
}

// Measures from the anchor instead of the corner: in a 100 by 50 node anchored at its centre, the
// corner comes out as (-50, -25).
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- appearance --------------------------------------------------------------------------

bool Node::isVisibleInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) {
            return false;
        }
    }
    return true;
}

// The node's own value is kept apart from the displayed one, so the latter can be worked out again
// when the parent changes. A parent that does not cascade counts as 255, which means no dimming.
void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    uint8_t parentOpacity = 255;
    if (parent_ && parent_->cascadeOpacity_) {
        parentOpacity = parent_->displayedOpacity_;
    }
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as an int, so it does not overflow eight bits before the division,
    // which rounds down: 128 under 128 gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    if (cascadeOpacity_) {
        for (Node* child : children_) {
            child->updateDisplayedOpacity(displayedOpacity_);
        }
    }
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    Color3B parentColor = Color3B::white();
    if (parent_ && parent_->cascadeColor_) {
        parentColor = parent_->displayedColor_;
    }
    updateDisplayedColor(parentColor);
}

// Multiplies channel by channel, so a white parent leaves the colour unchanged. A channel of 200
// under 100 gives 20000 / 255 = 78.
void Node::updateDisplayedColor(const Color3B& parent) {
    displayedColor_ = Color3B(static_cast<uint8_t>(color_.r * parent.r / 255),
                              static_cast<uint8_t>(color_.g * parent.g / 255),
                              static_cast<uint8_t>(color_.b * parent.b / 255));
    if (cascadeColor_) {
        for (Node* child : children_) {
            child->updateDisplayedColor(displayedColor_);
        }
    }
}

// Children are updated in both cases: switching on applies this node's displayed opacity, and
// switching off gives them back their own by passing 255.
void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    for (Node* child : children_) {
        child->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
    }
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    for (Node* child : children_) {
        child->updateDisplayedColor(on ? displayedColor_ : Color3B::white());
    }
}

// --- components --------------------------------------------------------------------------

void Node::addComponent(Component* component) {
    if (!component) {
        return;
    }
    // Names are not checked for duplicates; a lookup returns the component added first.
    component->setOwner(this);
    components_.emplace_back(component);
}

Component* Node::getComponent(const std::string& name) const {
    for (const auto& c : components_) {
        if (c->getName() == name) {
            return c.get();
        }
    }
    return nullptr;
}

// --- lifecycle ---------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so that a child added by a callback is entered by insertChild, as it is
    // not in the copy.
    running_ = true;
    // Children may be added or removed by a child's onEnter; walk a retained copy.
    std::vector<RefPtr<Node>> copy(getChildren().begin(), getChildren().end());
    for (auto& child : copy) {
        // Skips a child that a sibling's callback has removed, and one that was removed and added
        // again and is therefore already running.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
    resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> copy(getChildren().begin(), getChildren().end());
    for (auto& child : copy) {
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> copy(getChildren().begin(), getChildren().end());
    for (auto& child : copy) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
}

// Pauses this node and clears running_ before the children exit, so work that their callbacks
// schedule on it is added paused.
void Node::onExit() {
    pause();
    running_ = false;
    std::vector<RefPtr<Node>> copy(getChildren().begin(), getChildren().end());
    for (auto& child : copy) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// Removes event listeners as well, throughout the subtree. It leaves the parent links and running_
// alone, so it does not stand in for onExit.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    std::vector<RefPtr<Node>> copy(children_.begin(), children_.end());
    for (auto& child : copy) {
        child->cleanup();
    }
}

// Applies to this node alone; descendants are paused by their own onExit.
void Node::pause() {
    director().getScheduler()->pauseTarget(this);
    director().getActionManager()->pauseTarget(this);
    director().getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    director().getScheduler()->resumeTarget(this);
    director().getActionManager()->resumeTarget(this);
    director().getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- actions -----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (action) {
        // Off the running scene the action is added paused, and the resume in onEnter sets it
        // going.
        director().getActionManager()->addAction(action, this, !running_);
    }
    return action;
}

void Node::stopAllActions() {
    director().getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    director().getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    director().getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    director().getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return director().getActionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return director().getActionManager()->numberOfRunningActionsInTarget(this);
}

// --- schedules ---------------------------------------------------------------------------

void Node::update(float) {}

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a bare this pointer, so the entry must be gone before the node is. The
    // destructor and cleanup both remove it.
    director().getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority,
                                              !running_);
}

void Node::unscheduleUpdate() {
    director().getScheduler()->unscheduleUpdate(this);
}

// The key identifies the callback within this node; unschedule and isScheduled need the same text.
void Node::schedule(SchedulerFunc fn, float interval, const std::string& key) {
    director().getScheduler()->schedule(std::move(fn), this, interval, !running_, key);
}

void Node::schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    director().getScheduler()->schedule(std::move(fn), this, interval, repeat, delay, !running_,
                                        key);
}

void Node::scheduleOnce(SchedulerFunc fn, float delay, const std::string& key) {
    // Interval and repeat count are both 0, which leaves the delay as the one wait before the
    // call.
    director().getScheduler()->schedule(std::move(fn), this, 0, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) {
    director().getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return director().getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    director().getScheduler()->unscheduleAllForTarget(this);
}

} // namespace engine
