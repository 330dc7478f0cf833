#include "engine/ui/ScrollView.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"

#include <cmath>

namespace engine::ui {
namespace {

const char* const kAutoScrollKey = "ScrollView.autoScroll";
// Positions come out of clamping exactly on an edge; the tolerance covers sums of drags.
constexpr float kEdgeTolerance = 1e-3f;
// Frame steps arrive as floats; a scroll of whole frames must end on its last frame.
constexpr double kTimeTolerance = 1e-5;

bool near(float a, float b) {
    return std::fabs(a - b) <= kEdgeTolerance;
}

float usablePercent(float percent, const char* what) {
    if (std::isnan(percent)) {
        Log::warning(std::string("ScrollView: ") + what + " percent is not a number, using 0");
        return 0;
    }
    return std::clamp(percent, 0.0f, 100.0f);
}

} // namespace

ScrollView* ScrollView::create() {
    return engine::create<ScrollView>();
}

ScrollView::~ScrollView() = default;

bool ScrollView::init() {
    if (!Layout::init()) {
        return false;
    }
    inner_ = Layout::create();
    if (!inner_) {
        return false;
    }
    Node::addChild(inner_, 0); // past our own addChild, which forwards into the container
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

// --- children ----------------------------------------------------------------------------

void ScrollView::addChild(Node* child, int localZOrder) {
    inner_->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    inner_->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child == inner_) {
        Log::error("ScrollView: the inner container cannot be removed");
        return;
    }
    if (child && child->getParent() == inner_) {
        inner_->removeChild(child, cleanup);
    } else {
        Layout::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildren(bool cleanup) {
    inner_->removeAllChildren(cleanup);
}

// --- sizes and position ------------------------------------------------------------------

float ScrollView::topOffset() const {
    return getContentSize().height - (inner_->getPositionY() + inner_->getContentSize().height);
}

void ScrollView::setContentSize(const Size& size) {
    if (!inner_) {
        Layout::setContentSize(size);
        return;
    }
    const float offset = topOffset();
    Layout::setContentSize(size);
    applyInnerSize(offset);
}

void ScrollView::setInnerContainerSize(const Size& size) {
    if (!(size.width >= 0) || !(size.height >= 0) || !std::isfinite(size.width) ||
        !std::isfinite(size.height)) {
        Log::warning("ScrollView: inner container size is not usable, keeping the old one");
        return;
    }
    const float offset = topOffset();
    requestedInnerSize_ = size;
    applyInnerSize(offset);
}

const Size& ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::applyInnerSize(float offset) {
    const Size& view = getContentSize();
    const Size size(std::max(requestedInnerSize_.width, view.width),
                    std::max(requestedInnerSize_.height, view.height));
    inner_->setContentSize(size);
    inner_->setPosition(
        clampPosition(Vec2(inner_->getPositionX(), view.height - offset - size.height)));
    edges_ = currentEdges();
}

Vec2 ScrollView::minPosition() const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    return Vec2(std::min(0.0f, view.width - inner.width),
                std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::clampPosition(const Vec2& position) const {
    const Vec2 lo = minPosition();
    const float x = std::isfinite(position.x) ? position.x : 0.0f;
    const float y = std::isfinite(position.y) ? position.y : 0.0f;
    return Vec2(std::clamp(x, lo.x, 0.0f), std::clamp(y, lo.y, 0.0f));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    moveInnerContainer(position, false);
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

bool ScrollView::scrollsVertically() const {
    return direction_ == ScrollViewDirection::Vertical || direction_ == ScrollViewDirection::Both;
}

bool ScrollView::scrollsHorizontally() const {
    return direction_ == ScrollViewDirection::Horizontal || direction_ == ScrollViewDirection::Both;
}

ScrollView::Edges ScrollView::currentEdges() const {
    const Vec2 p = inner_->getPosition();
    const Vec2 lo = minPosition();
    Edges e;
    e.top = near(p.y, lo.y);
    e.bottom = near(p.y, 0);
    e.left = near(p.x, 0);
    e.right = near(p.x, lo.x);
    return e;
}

void ScrollView::moveInnerContainer(const Vec2& position, bool scrolling) {
    const Vec2 target = clampPosition(position);
    if (target == inner_->getPosition()) {
        return;
    }
    RefPtr<ScrollView> self(this); // listeners may remove the view
    inner_->setPosition(target);
    const Edges before = edges_;
    edges_ = currentEdges();
    emit(ScrollViewEventType::ContainerMoved);
    if (scrollsVertically()) {
        if (edges_.top && !before.top) {
            emit(ScrollViewEventType::ScrollToTop);
        }
        if (edges_.bottom && !before.bottom) {
            emit(ScrollViewEventType::ScrollToBottom);
        }
    }
    if (scrollsHorizontally()) {
        if (edges_.left && !before.left) {
            emit(ScrollViewEventType::ScrollToLeft);
        }
        if (edges_.right && !before.right) {
            emit(ScrollViewEventType::ScrollToRight);
        }
    }
    if (scrolling) {
        emit(ScrollViewEventType::Scrolling);
    }
}

void ScrollView::emit(ScrollViewEventType type) {
    if (eventCallback_) {
        EventCallback callback = eventCallback_; // it may replace itself
        callback(this, type);
    }
}

// --- timed scrolls -----------------------------------------------------------------------

void ScrollView::scrollToTop(float time, bool attenuated) {
    startAutoScroll(Vec2(inner_->getPositionX(), minPosition().y), time, attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated) {
    startAutoScroll(Vec2(inner_->getPositionX(), 0), time, attenuated);
}

void ScrollView::scrollToLeft(float time, bool attenuated) {
    startAutoScroll(Vec2(0, inner_->getPositionY()), time, attenuated);
}

void ScrollView::scrollToRight(float time, bool attenuated) {
    startAutoScroll(Vec2(minPosition().x, inner_->getPositionY()), time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    const float p = usablePercent(percent, "vertical");
    startAutoScroll(Vec2(inner_->getPositionX(), minPosition().y * (1.0f - p / 100.0f)), time,
                    attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    const float p = usablePercent(percent, "horizontal");
    startAutoScroll(Vec2(minPosition().x * p / 100.0f, inner_->getPositionY()), time, attenuated);
}

void ScrollView::jumpToTop() {
    scrollToTop(0, false);
}
void ScrollView::jumpToBottom() {
    scrollToBottom(0, false);
}
void ScrollView::jumpToLeft() {
    scrollToLeft(0, false);
}
void ScrollView::jumpToRight() {
    scrollToRight(0, false);
}
void ScrollView::jumpToPercentVertical(float percent) {
    scrollToPercentVertical(percent, 0, false);
}
void ScrollView::jumpToPercentHorizontal(float percent) {
    scrollToPercentHorizontal(percent, 0, false);
}

float ScrollView::getScrolledPercentVertical() const {
    const float lo = minPosition().y;
    return lo == 0 ? 0.0f : (1.0f - inner_->getPositionY() / lo) * 100.0f;
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float lo = minPosition().x;
    return lo == 0 ? 0.0f : inner_->getPositionX() / lo * 100.0f;
}

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
    ++autoGeneration_;
    if (!(time > 0) || !std::isfinite(time)) {
        if (autoScrolling_) {
            autoScrolling_ = false;
            unschedule(kAutoScrollKey);
        }
        moveInnerContainer(target, false);
        return;
    }
    autoStart_ = inner_->getPosition();
    autoTarget_ = clampPosition(target);
    autoElapsed_ = 0;
    autoDuration_ = time;
    autoAttenuated_ = attenuated;
    autoScrolling_ = true;
    schedule([this](float dt) { stepAutoScroll(dt); }, 0.0f, kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
    if (!autoScrolling_) {
        return;
    }
    RefPtr<ScrollView> self(this);
    const unsigned generation = autoGeneration_;
    autoElapsed_ += dt;
    const bool done = autoElapsed_ + kTimeTolerance >= autoDuration_;
    Vec2 position = autoTarget_;
    if (!done) {
        double t = autoElapsed_ / autoDuration_;
        if (autoAttenuated_) {
            t = 1.0 - std::pow(1.0 - t, 3.0); // ease out
        }
        position = autoStart_ + (autoTarget_ - autoStart_) * static_cast<float>(t);
    }
    moveInnerContainer(position, true);
    if (done && generation == autoGeneration_ && autoScrolling_) {
        autoScrolling_ = false;
        unschedule(kAutoScrollKey);
        emit(ScrollViewEventType::AutoscrollEnded);
    }
}

void ScrollView::stopAutoScroll() {
    if (!autoScrolling_) {
        return;
    }
    ++autoGeneration_;
    autoScrolling_ = false;
    unschedule(kAutoScrollKey);
    emit(ScrollViewEventType::AutoscrollEnded);
}

// --- dragging ----------------------------------------------------------------------------

void ScrollView::setDragThreshold(float distance) {
    if (!(distance >= 0) || !std::isfinite(distance)) {
        Log::warning("ScrollView: drag threshold is not usable, keeping " +
                     std::to_string(dragThreshold_));
        return;
    }
    dragThreshold_ = distance;
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (touch->getId() == trackedTouch_) {
        return false; // a child that does not swallow holds it and reports it to us
    }
    if (!Layout::onTouchBegan(touch, event)) {
        return false;
    }
    if (trackedTouch_ < 0) {
        handlePress(touch); // one finger scrolls at a time
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    RefPtr<ScrollView> self(this);
    Layout::onTouchMoved(touch, event);
    if (touch->getId() == trackedTouch_) {
        handleMove(touch, nullptr);
    }
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    RefPtr<ScrollView> self(this);
    Layout::onTouchEnded(touch, event);
    if (touch->getId() == trackedTouch_) {
        handleRelease(touch);
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    RefPtr<ScrollView> self(this);
    Layout::onTouchCancelled(touch, event);
    if (touch->getId() == trackedTouch_) {
        handleRelease(touch);
    }
}

// The children's touches end here rather than going further up: the nearest scroll view
// owns the drag.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    RefPtr<ScrollView> self(this);
    switch (type) {
    case TouchEventType::Began:
        if (trackedTouch_ < 0 && isTouchEnabled() && isEnabled()) {
            handlePress(touch);
        }
        break;
    case TouchEventType::Moved:
        if (touch->getId() == trackedTouch_) {
            handleMove(touch, sender);
        }
        break;
    case TouchEventType::Ended:
    case TouchEventType::Canceled:
        if (touch->getId() == trackedTouch_) {
            handleRelease(touch);
        }
        break;
    }
}

void ScrollView::handlePress(Touch* touch) {
    stopAutoScroll();
    trackedTouch_ = touch->getId();
    dragging_ = false;
    lastDragLocal_ = convertToNodeSpace(touch->getLocation());
}

void ScrollView::handleMove(Touch* touch, Widget* sender) {
    if (direction_ == ScrollViewDirection::None) {
        return;
    }
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!dragging_) {
        if (touch->getLocation().distance(touch->getStartLocation()) <= dragThreshold_) {
            return;
        }
        dragging_ = true;
        lastDragLocal_ = local;
        if (sender) {
            sender->cancelPress();
        }
        emit(ScrollViewEventType::ScrollingBegan);
        return;
    }
    Vec2 delta = local - lastDragLocal_;
    lastDragLocal_ = local;
    if (!scrollsHorizontally()) {
        delta.x = 0;
    }
    if (!scrollsVertically()) {
        delta.y = 0;
    }
    moveInnerContainer(inner_->getPosition() + delta, true);
}

void ScrollView::handleRelease(Touch*) {
    trackedTouch_ = -1;
    if (dragging_) {
        dragging_ = false;
        emit(ScrollViewEventType::ScrollingEnded);
    }
}

void ScrollView::onExit() {
    trackedTouch_ = -1;
    dragging_ = false;
    Layout::onExit();
}

} // namespace engine::ui
