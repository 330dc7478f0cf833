/*
 * Gives scene objects a common base that holds their local state and lets them be composed into
 * trees. Scale, rotation and skew setters store plain values that are combined when a matrix is
 * asked for, while opacity and colour are pushed down to children as they change. Virtual methods
 * are where subclasses join in. An override of a lifecycle method has to call the base version, or
 * the children, the running flag and paused work fall out of step.
 */
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scheduler/Scheduler.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Component;
class Scene;

// A node of the scene graph: transform, colour, children ordered by local z-order and then
// by arrival, and the node's actions and schedules, which pause while the node is off the
// running scene and stop for good on cleanup.
class Node : public Ref {
public:
    // The tag of a node that was given none, so searching for it finds the first untagged child.
    static constexpr int kInvalidTag = -1;

    static Node* create();
    // Overrides call the base version first and give up when it returns false, as Layer and Scene
    // do.
    virtual bool init();
    ~Node() override;

    // Children
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Pass false for cleanup when the child will be added again: its actions and schedules are
    // then kept paused and continue when it next enters.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Null can mean that no child has the name or that the first one with it is of another type;
    // later children of the same name are not tried.
    template <class T> T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Children in drawing order: ascending local z-order, then arrival.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    Scene* getScene() const;

    // Identity
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // A bare pointer that the node neither owns nor frees, so the caller must keep its target
    // alive.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    // Unlike the user data, this object is held through a RefPtr, so it stays alive while the node
    // refers to it.
    void setUserObject(Ref* object) { userObject_ = object; }
    Ref* getUserObject() const { return userObject_.get(); }

    // Ordering
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    unsigned getOrderOfArrival() const { return orderOfArrival_; }

    // Transform
    virtual void setPosition(const Vec2& position);
    // Like the single-axis setters, this goes through the virtual setPosition, so overrides see
    // the change and placement by fraction ends.
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Depth is stored on the side and plays no part in nodeToParentTransform.
    void setPositionZ(float z) { positionZ_ = z; }
    float getPositionZ() const { return positionZ_; }
    void setPosition3D(const Vec3& p);
    Vec3 getPosition3D() const { return {position_.x, position_.y, positionZ_}; }
    // Places the node at a fraction of its parent's content size.
    void setNormalizedPosition(const Vec2& p);

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position refers to the bottom-left corner, while rotation and scale still work
    // about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // Returns the x factor, which speaks for both axes only while they are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees) { rotation3D_.z = degrees; }
    float getRotation() const { return rotation3D_.z; }
    // Rotation about the x, y and z axes in degrees; x and y tilt the node out of the
    // screen plane and shrink it orthographically (a card flip turns about y).
    void setRotation3D(const Vec3& degrees) { rotation3D_ = degrees; }
    const Vec3& getRotation3D() const { return rotation3D_; }
    void setSkewX(float degrees) { skewX_ = degrees; }
    void setSkewY(float degrees) { skewY_ = degrees; }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    AffineTransform nodeToParentTransform() const;
    // Inverting needs a transform that keeps some area; a scale of 0 on either axis leaves nothing
    // to invert.
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    // Walks up all ancestors and inverts the result on each call, so keep the matrix when
    // converting many points.
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    // Bounds of the content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // Appearance
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // True when this node and every ancestor are visible.
    bool isVisibleInHierarchy() const;
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // The argument is what the parent contributes, with 255 for nothing. The node's own opacity
    // stays as it was set.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // Components (editor data attached to the node)
    void addComponent(Component* component);
    Component* getComponent(const std::string& name) const;
    // Finds a component by type instead of by name. It is defined below the class, where Component
    // is a complete type.
    template <class T> T* getComponent() const;

    // Lifecycle
    virtual void onEnter();
    // Follows onEnter. It reaches the children in drawing order, through a copy of the list that
    // callbacks cannot disturb.
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules of this node and its children for good.
    virtual void cleanup();
    // Turns true at the start of onEnter and false in onExit, before the children have exited.
    bool isRunning() const { return running_; }
    // Pause and resume this node's actions, schedules and touch listeners.
    virtual void pause();
    // Called at the end of onEnter, so a pause made by hand does not last through leaving and
    // entering again.
    virtual void resume();

    // Actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Schedules
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SchedulerFunc fn, float interval, const std::string& key);
    void schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(SchedulerFunc fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    Node();

private:
    void insertChild(Node* child, int localZOrder);
    void sortChildren() const;
    // The index must be the child's current place in children_, since that entry is the one
    // erased.
    void detachChild(Node* child, std::size_t index, bool cleanup);

    std::string name_;
    int tag_ = kInvalidTag;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;

    // Not retained, because the parent already holds a reference to the child and a second one
    // back would keep both alive for good.
    Node* parent_ = nullptr;
    // Each pointer here stands for one reference, taken in insertChild and given back in
    // detachChild or the destructor. It is mutable so that the const getChildren can sort it.
    mutable std::vector<Node*> children_;
    // False after an insertion or a change of z-order. Removing a child keeps the remaining order,
    // so it leaves this alone.
    mutable bool childrenSorted_ = true;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;

    Vec2 position_;
    float positionZ_ = 0;
    Vec2 anchorPoint_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1;
    float scaleY_ = 1;
    // The z part is the ordinary rotation in the screen plane, shared with setRotation.
    Vec3 rotation3D_;
    float skewX_ = 0;
    float skewY_ = 0;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    // The node's own opacity multiplied by what the parent passes down.
    uint8_t displayedOpacity_ = 255;
    Color3B color_;
    Color3B displayedColor_;
    // Off by default, so fading a parent leaves its children as they are until this is enabled.
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    std::vector<RefPtr<Component>> components_;
    bool running_ = false;
    Vec2 normalizedPosition_;
    // While true, position_ is derived from the fraction above and the parent's content size.
    bool usingNormalizedPosition_ = false;
};

} // namespace engine

#include "engine/nodes/Component.h"

// Returns the first component, in the order they were added, that is a T or derives from it, or
// null when there is none.
template <class T> T* engine::Node::getComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}
