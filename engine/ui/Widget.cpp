/*
 * Implements the press, look and size behaviour that controls build on. A touch accepted by
 * canClaim leaves its id in activeTouch_, and later events with another id are dropped. Events of
 * the held touch go to the nearest ancestor widget before the widget's own callback, and the press
 * state is tested again afterwards because that ancestor may have cancelled or reset it. Look and
 * size changes end in the onLookChanged and onSizeChanged hooks.
 */
#include "engine/ui/Widget.h"

#include "engine/sprites/Sprite.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/ui/Layout.h"

#include <cmath>

namespace engine::ui {
namespace {

// Starts at the parent and skips nodes that are not widgets; null when no ancestor is one.
Widget* ancestorWidget(const Node* node) {
    for (Node* p = node->getParent(); p; p = p->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(p)) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

Widget::Widget() = default;

Widget::~Widget() {
    // The listener's handlers point at this widget; make sure it can never call them again
    // even if someone else still holds the listener.
    if (listener_) {
        listener_->onTouchBegan = nullptr;
        listener_->onTouchMoved = nullptr;
        listener_->onTouchEnded = nullptr;
        listener_->onTouchCancelled = nullptr;
    }
}

Widget* Widget::create() {
    return engine::create<Widget>();
}

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// --- touch -------------------------------------------------------------------------------

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    if (enabled) {
        registerListener();
    } else {
        unregisterListener();
        resetTouch();
    }
}

// Called from both setTouchEnabled and onEnter, so it must stand repetition: the listener and its
// handlers are built once, and the isRegistered test prevents a second registration.
void Widget::registerListener() {
    if (!listener_) {
        listener_ = EventListenerTouchOneByOne::create();
        // The handlers capture a plain pointer. A RefPtr here would make widget and listener keep
        // each other alive, and the destructor that clears them would not run.
        listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    }
    listener_->setSwallowTouches(swallowTouches_);
    if (!listener_->isRegistered()) {
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener_.get(), this);
    }
}

void Widget::unregisterListener() {
    if (listener_ && listener_->isRegistered()) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    }
}

void Widget::setSwallowTouches(bool swallow) {
    // Remembered even without a listener; registerListener applies it when one is created.
    swallowTouches_ = swallow;
    if (listener_) {
        listener_->setSwallowTouches(swallow);
    }
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

bool Widget::isAncestorsEnabled() const {
    for (const Widget* w = ancestorWidget(this); w; w = ancestorWidget(w)) {
        if (!w->isEnabled()) {
            return false;
        }
    }
    return true;
}

bool Widget::isAncestorsVisible() const {
    Node* parent = getParent();
    return !parent || parent->isVisibleInHierarchy();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const AffineTransform t = nodeToWorldTransform();
    // A node seen edge-on (scaled to zero or turned 90 degrees about x or y) covers nothing.
    if (std::fabs(t.a * t.d - t.b * t.c) < 1e-12f) {
        return false;
    }
    // Testing in local space lets a plain rectangle check work under rotation and skew. If the
    // transform only doubles both axes, world (30, 10) becomes local (15, 5), inside a 20 by 20
    // content size.
    const Vec2 local = t.inverted().apply(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    // Checks the whole chain, since with nested clipping layouts the point must lie inside every
    // one of them.
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* layout = dynamic_cast<Layout*>(p);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) {
            return false;
        }
    }
    return true;
}

bool Widget::canClaim(const Vec2& worldPoint) const {
    // The flags come first, so the transforms are worked out only for a widget that could take the
    // touch.
    return touchEnabled_ && enabled_ && isVisible() && isAncestorsVisible() &&
           isAncestorsEnabled() && hitTest(worldPoint) && isClippingParentContainsPoint(worldPoint);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    const Vec2 location = touch->getLocation();
    if (!canClaim(location)) {
        return false;
    }
    if (activeTouch_ >= 0) {
        return true; // a second finger on a held widget: covered, but not a second press
    }
    RefPtr<Widget> self(this); // a callback may remove us from the scene
    // Set before the ancestor is told, because cancelPress does nothing while activeTouch_ is
    // negative. Touch ids must therefore be zero or greater; -1 means no touch.
    activeTouch_ = touch->getId();
    pressCancelled_ = false;
    touchBeganPosition_ = location;
    touchMovePosition_ = location;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::Began, touch);
    if (!pressCancelled_) {
        emitTouchEvent(TouchEventType::Began);
    }
    // Still claimed when an ancestor cancelled the press during Began, so that ancestor goes on
    // receiving the touch's later events through this widget.
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (touch->getId() != activeTouch_) {
        return;
    }
    RefPtr<Widget> self(this);
    const Vec2 location = touch->getLocation();
    touchMovePosition_ = location;
    // Also sent after a cancelled press, which lets an ancestor follow a drag it has taken over.
    propagateTouchEvent(TouchEventType::Moved, touch);
    if (pressCancelled_ || activeTouch_ != touch->getId()) {
        return;
    }
    setHighlighted(hitTest(location) && isClippingParentContainsPoint(location));
    emitTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    if (touch->getId() != activeTouch_) {
        return;
    }
    RefPtr<Widget> self(this);
    const Vec2 location = touch->getLocation();
    touchEndPosition_ = location;
    propagateTouchEvent(TouchEventType::Ended, touch);
    if (activeTouch_ != touch->getId()) {
        return; // reset by an ancestor's handler (the widget left the scene)
    }
    // Copied first because resetTouch clears the flag. The reset precedes the callbacks, so they
    // see the widget as no longer pressed.
    const bool cancelled = pressCancelled_;
    resetTouch();
    if (cancelled) {
        return; // Canceled was reported when the press was taken away
    }
    // Testing enabled_ again means a widget disabled while held reports Canceled instead of a
    // click.
    const bool inside = enabled_ && hitTest(location) && isClippingParentContainsPoint(location);
    setHighlighted(false);
    if (inside) {
        emitTouchEvent(TouchEventType::Ended);
        emitClick();
    } else {
        emitTouchEvent(TouchEventType::Canceled);
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    if (touch->getId() != activeTouch_) {
        return;
    }
    RefPtr<Widget> self(this);
    touchEndPosition_ = touch->getLocation();
    propagateTouchEvent(TouchEventType::Canceled, touch);
    if (activeTouch_ != touch->getId()) {
        return;
    }
    const bool cancelled = pressCancelled_;
    resetTouch();
    setHighlighted(false);
    // cancelPress has already reported Canceled for a press that was taken away, so it is sent
    // only once.
    if (!cancelled) {
        emitTouchEvent(TouchEventType::Canceled);
    }
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* parent = ancestorWidget(this)) {
        // sender stays the widget that holds the touch all the way up. An override that does not
        // call this base method stops the climb.
        parent->interceptTouchEvent(type, sender, touch);
    }
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    if (Widget* parent = ancestorWidget(this)) {
        // The ancestor's handler may remove that ancestor from the scene, so it is kept alive for
        // the call.
        RefPtr<Widget> keep(parent);
        parent->interceptTouchEvent(type, this, touch);
    }
}

void Widget::cancelPress() {
    if (activeTouch_ < 0 || pressCancelled_) {
        return;
    }
    RefPtr<Widget> self(this);
    // Set before the callback, so a nested cancelPress returns at once. activeTouch_ is kept,
    // which lets the rest of the touch still be matched and passed to ancestors.
    pressCancelled_ = true;
    setHighlighted(false);
    emitTouchEvent(TouchEventType::Canceled);
}

void Widget::emitTouchEvent(TouchEventType type) {
    if (touchCallback_) {
        // Copied: the callback may replace itself while it runs.
        TouchCallback callback = touchCallback_;
        callback(this, type);
    }
}

void Widget::emitClick() {
    if (clickCallback_) {
        ClickCallback callback = clickCallback_;
        callback(this);
    }
}

// Leaves the highlight alone; callers that need it cleared do so themselves.
void Widget::resetTouch() {
    activeTouch_ = -1;
    pressCancelled_ = false;
}

// --- look --------------------------------------------------------------------------------

void Widget::setBright(bool bright) {
    if (bright == bright_) {
        return;
    }
    bright_ = bright;
    onLookChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) {
        return;
    }
    // Stored before the hook runs, so getLook called from onLookChanged returns the new look.
    highlighted_ = highlighted;
    onLookChanged();
}

WidgetLook Widget::getLook() const {
    // Disabled wins over Pressed, while highlighted_ keeps its value underneath.
    if (!bright_) {
        return WidgetLook::Disabled;
    }
    return highlighted_ ? WidgetLook::Pressed : WidgetLook::Normal;
}

// --- size --------------------------------------------------------------------------------

void Widget::setContentSize(const Size& size) {
    // Remembered separately, so ignoreContentAdaptWithSize(false) can return to this size after a
    // spell of adapting.
    customSize_ = size;
    ignoreSize_ = false;
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    Node::setContentSize(ignore ? getVirtualRendererSize() : customSize_);
    onSizeChanged();
}

void Widget::updateContentSizeFromRenderer() {
    if (ignoreSize_) {
        // Goes to Node directly: the override in this class would overwrite customSize_ and turn
        // adapting off.
        Node::setContentSize(getVirtualRendererSize());
    }
    // Runs for a fixed size too, since a new picture or text may need laying out again inside it.
    onSizeChanged();
}

// --- lifecycle ---------------------------------------------------------------------------

void Widget::onEnter() {
    Node::onEnter();
    // Cleanup on an earlier removal drops the listener; a widget added again listens again.
    if (touchEnabled_) {
        registerListener();
    }
}

void Widget::onExit() {
    // A touch held while the widget leaves never reports its end here.
    resetTouch();
    setHighlighted(false);
    Node::onExit();
}

void Widget::fitPicture(Sprite* sprite, const Size& pictureSize) {
    if (!sprite) {
        return;
    }
    const Size& size = getContentSize();
    sprite->setPosition(Vec2(size.width / 2, size.height / 2));
    // The positive size checks prevent division by zero. A 100 by 100 picture in a 200 by 50
    // widget is scaled by 2 and 0.5.
    if (!isIgnoreContentAdaptWithSize() && pictureSize.width > 0 && pictureSize.height > 0) {
        sprite->setScale(size.width / pictureSize.width, size.height / pictureSize.height);
    } else {
        // Undoes a stretch left from an earlier fixed size.
        sprite->setScale(1.0f);
    }
}

Size Widget::showPicture(Sprite* sprite, const std::string& file, TextureResType type) {
    if (file.empty()) {
        // Only hides the sprite and leaves its picture in place, so showing the same name again
        // needs no new lookup.
        sprite->setVisible(false);
        return Size();
    }
    sprite->setVisible(true);
    if (sprite->getPictureName() != file) {
        if (type == TextureResType::Plist) {
            sprite->setSpriteFrame(file);
        } else {
            sprite->setTexture(file);
        }
    }
    const bool found = sprite->getTexture() || sprite->getSpriteFrame();
    // A missing picture gives a zero size, for which fitPicture falls back to scale 1.
    return found ? sprite->getContentSize() : Size();
}

} // namespace engine::ui
