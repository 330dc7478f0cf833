/*
 * Converts between frame pixels and design coordinates and passes platform touches on in design
 * coordinates. The frame size, design size and policy together determine two scale factors, which
 * are recomputed whenever one of these inputs is set. Visible-area queries and both point
 * conversions read those stored factors. Touch handlers convert each point before giving it to the
 * director's event dispatcher.
 */
#include "engine/director/GLView.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// Function-local storage is built on first use, so the attributes can be set or read before a view
// exists.
GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

} // namespace

GLView* GLView::create(const std::string& title) {
    return engine::create<GLView>(title);
}

bool GLView::init(const std::string& title) {
    title_ = title;
    return true;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs() = attrs;
}

const GLContextAttrs& GLView::getGLContextAttrs() {
    return contextAttrs();
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // The design size is a divisor in updateScale, so a non-positive size is ignored and the
    // previous size and policy stay in force.
    if (width <= 0 || height <= 0) {
        return;
    }
    designSize_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

// For a 1000x500 frame and a 500x500 design the raw factors are 2 and 1. ExactFit keeps both,
// ShowAll uses 1 for both, and NoBorder uses 2.
void GLView::updateScale() {
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    if (policy_ == ResolutionPolicy::ShowAll) {
        scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    } else if (policy_ == ResolutionPolicy::NoBorder) {
        scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    }
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NoBorder) {
        // With a 1000x500 frame, a 500x500 design and scale 2, this gives 500x250, and
        // getVisibleOrigin then centres it at (0, 125).
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    }
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NoBorder) {
        Size visible = getVisibleSize();
        return Vec2((designSize_.width - visible.width) / 2,
                    (designSize_.height - visible.height) / 2);
    }
    return Vec2();
}

Vec2 GLView::frameToDesign(const Vec2& p) const {
    const float viewW = designSize_.width * scaleX_;
    const float viewH = designSize_.height * scaleY_;
    // The scaled design is centred in the frame. The margins are positive where ShowAll leaves
    // bars and negative where NoBorder overflows the frame.
    const float left = (frameSize_.width - viewW) / 2;
    const float top = (frameSize_.height - viewH) / 2;
    return Vec2((p.x - left) / scaleX_, designSize_.height - (p.y - top) / scaleY_);
}

Vec2 GLView::designToFrame(const Vec2& p) const {
    const float viewW = designSize_.width * scaleX_;
    const float viewH = designSize_.height * scaleY_;
    const float left = (frameSize_.width - viewW) / 2;
    const float top = (frameSize_.height - viewH) / 2;
    return Vec2(left + p.x * scaleX_, top + (designSize_.height - p.y) * scaleY_);
}

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    for (int i = 0; i < count; ++i) {
        d->dispatchTouchBegan(ids[i], frameToDesign(Vec2(xs[i], ys[i])));
    }
}

void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    for (int i = 0; i < count; ++i) {
        d->dispatchTouchMoved(ids[i], frameToDesign(Vec2(xs[i], ys[i])));
    }
}

void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    for (int i = 0; i < count; ++i) {
        d->dispatchTouchEnded(ids[i], frameToDesign(Vec2(xs[i], ys[i])));
    }
}

void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    for (int i = 0; i < count; ++i) {
        d->dispatchTouchCancelled(ids[i], frameToDesign(Vec2(xs[i], ys[i])));
    }
}

} // namespace engine
