/*
 * Runs a timed hand-over between two scenes and computes the opacity of the fade. Entering the
 * transition enters the incoming scene and schedules a tick that accumulates time. Once the
 * duration is reached, the outgoing scene is exited and cleaned up, the incoming one is told the
 * transition is over, and the director takes it on. Leaving early exits whichever scenes are still
 * held.
 */
#include "engine/director/TransitionFade.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {

bool TransitionScene::init(float duration, Scene* incoming) {
    if (!incoming || !Scene::init()) {
        return false;
    }
    duration_ = std::max(0.0f, duration);
    inScene_ = incoming;
    return true;
}

Scene* TransitionScene::getShownScene() const {
    if (elapsed_ * 2 < duration_ && outScene_) {
        return outScene_.get();
    }
    return inScene_.get();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (outScene_ && outScene_->isRunning()) {
        outScene_->onExitTransitionDidStart();
    }
    // The incoming scene may already be running, and the check keeps it from being entered twice.
    if (inScene_ && !inScene_->isRunning()) {
        inScene_->onEnter();
    }
    Director::getInstance()->getScheduler()->schedule([this](float dt) { tick(dt); }, this, 0,
                                                      false, "transition");
}

void TransitionScene::tick(float dt) {
    elapsed_ += dt;
    // The tolerance absorbs rounding in the summed float steps. A zero duration finishes on the
    // first tick, not inside onEnter.
    if (elapsed_ + 1e-5f >= duration_) {
        finish();
    }
}

void TransitionScene::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    Director::getInstance()->getScheduler()->unschedule("transition", this);
    // Holds a reference to the transition until this method returns, even if finishTransition
    // drops the others.
    RefPtr<Scene> keep(this);
    if (outScene_) {
        if (outScene_->isRunning()) {
            outScene_->onExit();
        }
        outScene_->cleanup();
        outScene_.reset();
    }
    RefPtr<Scene> incoming = inScene_;
    // Letting go here means a later onExit or cleanup of the transition cannot exit or clean up
    // the scene that has just taken over.
    inScene_.reset();
    if (incoming) {
        incoming->onEnterTransitionDidFinish();
    }
    Director::getInstance()->finishTransition(this, incoming.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Left before finishing (another scene replaced the transition): leave both scenes.
    for (RefPtr<Scene>* s : {&outScene_, &inScene_}) {
        if (*s && (*s)->isRunning()) {
            (*s)->onExit();
        }
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    for (RefPtr<Scene>* s : {&outScene_, &inScene_}) {
        if (*s) {
            (*s)->cleanup();
            s->reset();
        }
    }
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming) {
    return engine::create<TransitionFade>(duration, incoming);
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
    return engine::create<TransitionFade>(duration, incoming, color);
}

bool TransitionFade::init(float duration, Scene* incoming) {
    return TransitionScene::init(duration, incoming);
}

bool TransitionFade::init(float duration, Scene* incoming, const Color3B& color) {
    fadeColor_ = color;
    return TransitionScene::init(duration, incoming);
}

uint8_t TransitionFade::getFadeOpacity() const {
    if (duration_ <= 0) {
        return 0;
    }
    const float half = duration_ / 2;
    // Rises to 1 at the midpoint, then falls. For a duration of 2, elapsed 0.5 and 1.5 both give
    // 0.5, which truncates to opacity 127.
    const float t = elapsed_ < half ? elapsed_ / half : (duration_ - elapsed_) / half;
    return static_cast<uint8_t>(std::clamp(t, 0.0f, 1.0f) * 255);
}

} // namespace engine
