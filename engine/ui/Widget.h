#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

#include <functional>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
} // namespace engine

namespace engine::ui {

enum class TouchEventType { Began, Moved, Ended, Canceled };

// Where a picture name is looked up: a file on disk, or a frame of a loaded sprite sheet.
enum class TextureResType { Local, Plist };

// What a widget currently shows; buttons swap pictures on it.
enum class WidgetLook { Normal, Pressed, Disabled };

// Base of the touchable controls. A touch-enabled widget hears touches through its own
// one-by-one listener with scene-graph priority, so the front-most widget under the finger
// gets the first chance. Began claims the touch only when the widget is touch-enabled and
// enabled, it and all its ancestors are visible, no ancestor widget is disabled, the point
// hits the content rectangle (through rotation, scale and skew) and no clipping ancestor
// cuts the point away. Opacity plays no part: a fully transparent widget still takes
// touches. While held, leaving the widget unhighlights it; releasing inside reports Ended
// followed by the click, releasing outside reports Canceled. A widget is pressed by one
// finger at a time; further fingers on it are claimed and ignored.
//
// Events of a claimed touch are also offered to the nearest ancestor widget
// (`interceptTouchEvent`); a scroll view uses that to start a drag on top of a pressed
// child, which then gets Canceled and ignores the rest of that touch.
//
// Size: by default a widget with a picture or text adapts its content size to it;
// `setContentSize` switches to the given size and `ignoreContentAdaptWithSize(true)`
// switches back.
class Widget : public Node {
public:
    using TouchEventType = ui::TouchEventType;
    using TextureResType = ui::TextureResType;
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    bool init() override;
    Widget();
    ~Widget() override;

    // Touch
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    // A disabled widget ignores touches (they pass to what lies behind) and looks disabled.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // True when no ancestor widget is disabled.
    bool isAncestorsEnabled() const;
    // True when every ancestor is visible (the widget's own flag is not part of it).
    bool isAncestorsVisible() const;

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // True when the world point lies inside the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // False when a clipping ancestor layout leaves the world point outside its rectangle.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    // Look
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    WidgetLook getLook() const;

    // Size
    void setContentSize(const Size& size) override;
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    const Size& getCustomSize() const { return customSize_; }
    // The natural size of what the widget shows (its picture or text).
    virtual Size getVirtualRendererSize() const { return customSize_; }

    // Touch handlers of the widget's listener, public so that containers and tests can
    // drive them; they follow the dispatcher's contract.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Offered every event of a touch that a descendant widget holds. The default passes it
    // on to the next ancestor widget.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Takes the press away from the widget: it reports Canceled now and ignores the rest of
    // the touch it holds. No effect when it holds no touch.
    void cancelPress();
    bool isPressed() const { return activeTouch_ >= 0 && !pressCancelled_; }

    void onEnter() override;
    void onExit() override;

protected:
    // Called when the look changes (bright, highlighted or enabled).
    virtual void onLookChanged() {}
    // Called after the content size changed, to lay out internal renderers.
    virtual void onSizeChanged() {}
    // Re-reads the renderer size when adapting to it; subclasses call it after their
    // picture or text changed.
    void updateContentSizeFromRenderer();
    // Shows a picture (an image file, or a sheet frame for Plist) on a widget's renderer
    // sprite, hiding the sprite for an empty name; returns the picture's size, zero when
    // there is none or it is missing.
    static Size showPicture(Sprite* sprite, const std::string& file, TextureResType type);
    // Centres the renderer sprite in the content size and, unless the widget keeps its
    // picture's own size, stretches the picture of `pictureSize` over it.
    void fitPicture(Sprite* sprite, const Size& pictureSize);

private:
    void registerListener();
    void unregisterListener();
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    void emitTouchEvent(TouchEventType type);
    void emitClick();
    void resetTouch();
    bool canClaim(const Vec2& worldPoint) const;

    RefPtr<EventListenerTouchOneByOne> listener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool ignoreSize_ = true;
    Size customSize_;
    int activeTouch_ = -1;
    bool pressCancelled_ = false;
    Vec2 touchBeganPosition_;
    Vec2 touchMovePosition_;
    Vec2 touchEndPosition_;
};

} // namespace engine::ui
