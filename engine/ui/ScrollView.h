#pragma once

#include "engine/ui/Layout.h"

#include <functional>

namespace engine::ui {

enum class ScrollViewDirection { None, Vertical, Horizontal, Both };

enum class ScrollViewEventType {
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    Scrolling,
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
    ContainerMoved,
    ScrollingBegan,
    ScrollingEnded,
    AutoscrollEnded,
};

// A clipping window onto a larger inner container. Children added to the scroll view go
// into the inner container, whose bottom-left corner sits at the inner container position
// in the view's space. The position is always clamped so that the content covers the
// view: x in [view width − inner width, 0], y in [view height − inner height, 0]; the
// inner container is never smaller than the view, and a new size keeps its top edge in
// place (the top of the content shows first).
//
// Dragging: a touch on the view, or on a widget inside it, becomes a drag once the finger
// has moved more than the drag threshold from where it went down. The pressed child then
// gets Canceled, and from the next move on the content follows the finger along the
// scroll direction (so it does not jump by the threshold); a touch that never crosses the
// threshold is an ordinary tap for the child. Touches on child widgets
// reach the view through `interceptTouchEvent`, so children may swallow as usual.
//
// Timed scrolls run on the frame loop and land exactly on their target when their time is
// up; `attenuated` eases out (cubic). A touch stops them.
//
// Events: ContainerMoved on every change of position; Scrolling while dragging or
// scrolling over time; ScrollToTop/Bottom/Left/Right when the content arrives at an edge
// (once per arrival); ScrollingBegan/Ended around a drag; AutoscrollEnded when a timed
// scroll ends or is stopped. Bounce and inertia are kept as settings only: the content
// never overshoots and stops when the finger lifts, so the Bounce events are not sent.
class ScrollView : public Layout {
public:
    using Direction = ScrollViewDirection;
    using EventType = ScrollViewEventType;
    using EventCallback = std::function<void(Ref* sender, ScrollViewEventType type)>;

    static constexpr float kDefaultDragThreshold = 10.0f;

    static ScrollView* create();
    bool init() override;
    ~ScrollView() override;

    void setDirection(ScrollViewDirection direction) { direction_ = direction; }
    ScrollViewDirection getDirection() const { return direction_; }

    Layout* getInnerContainer() const { return inner_; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    Vec2 getInnerContainerPosition() const;

    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    // 0 is the top (or left) edge, 100 the bottom (or right) edge; clamped to 0..100.
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // Where the content is, in the same percentages (0 when it cannot scroll that way).
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    bool isAutoScrolling() const { return autoScrolling_; }
    void stopAutoScroll();

    void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
    bool isBounceEnabled() const { return bounceEnabled_; }
    void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
    void setDragThreshold(float distance);
    float getDragThreshold() const { return dragThreshold_; }
    bool isDragging() const { return dragging_; }

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // Children go into the inner container.
    using Layout::addChild;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    void setContentSize(const Size& size) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void onExit() override;

private:
    struct Edges {
        bool top = false;
        bool bottom = false;
        bool left = false;
        bool right = false;
    };

    Vec2 clampPosition(const Vec2& position) const;
    Vec2 minPosition() const;
    void moveInnerContainer(const Vec2& position, bool scrolling);
    Edges currentEdges() const;
    void emit(ScrollViewEventType type);
    void startAutoScroll(const Vec2& target, float time, bool attenuated);
    void stepAutoScroll(float dt);
    // Lays out the inner container after a size change, `topOffset` below the view's top.
    void applyInnerSize(float topOffset);
    float topOffset() const;
    bool scrollsVertically() const;
    bool scrollsHorizontally() const;
    void handlePress(Touch* touch);
    void handleMove(Touch* touch, Widget* sender);
    void handleRelease(Touch* touch);

    Layout* inner_ = nullptr; // child
    Size requestedInnerSize_;
    ScrollViewDirection direction_ = ScrollViewDirection::Vertical;
    bool bounceEnabled_ = false;
    bool inertiaEnabled_ = true;
    float dragThreshold_ = kDefaultDragThreshold;
    EventCallback eventCallback_;
    Edges edges_;

    int trackedTouch_ = -1;
    bool dragging_ = false;
    Vec2 lastDragLocal_;

    bool autoScrolling_ = false;
    Vec2 autoStart_;
    Vec2 autoTarget_;
    double autoElapsed_ = 0;
    double autoDuration_ = 0;
    bool autoAttenuated_ = false;
    unsigned autoGeneration_ = 0; // tells a step whether a callback started another scroll
};

} // namespace engine::ui
