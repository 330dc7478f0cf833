/*
 * Runs the frame loop and the scene stack. Replacing, pushing and popping only queue a scene in
 * nextScene_; mainLoop swaps it in through setNextScene at the start of a frame, then updates the
 * scheduler and drains the autorelease pool. sendCleanupToScene_ carries the reason for the change
 * to that swap: a scene left under a push is not cleaned up. A transition acts as the running
 * scene until finishTransition puts the incoming scene in its place.
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/DirectorObserver.h"
#include "engine/director/GLView.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

std::unique_ptr<Director>& instanceSlot() {
    static std::unique_ptr<Director> slot;
    return slot;
}

} // namespace

Director* Director::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new Director());
    }
    return slot.get();
}

bool Director::hasInstance() {
    return instanceSlot() != nullptr;
}

void Director::destroyInstance() {
    auto& slot = instanceSlot();
    if (slot) {
        // Purging happens while the slot is still filled, so scene callbacks that call getInstance
        // reach this director instead of creating another.
        slot->purge();
        slot.reset();
    }
    // Objects made without a director (or after its last frame) still wait in the pool.
    AutoreleasePool::instance().drain();
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    // Actions are stepped by the scheduler, so mainLoop has no separate call for them.
    scheduler_->scheduleUpdate([this](float dt) { actionManager_->update(dt); },
                               actionManager_.get(), Scheduler::kPrioritySystem, false);
}

Director::~Director() = default;

void Director::purge() {
    // Silences child-removed notices to the observer while the scenes are torn down.
    purging_ = true;
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    // The director's own references go first, so the drain that follows can drop the last ones.
    runningScene_.reset();
    nextScene_.reset();
    stack_.clear();
    AutoreleasePool::instance().drain();
    // Objects released by the drain may have autoreleased others.
    AutoreleasePool::instance().drain();
    eventDispatcher_->removeAllEventListeners();
    actionManager_->removeAllActions();
    view_.reset();
}

void Director::setOpenGLView(GLView* view) {
    view_ = view;
}

Size Director::getWinSize() const {
    // Without a view, 1280 by 720 stands in, so layout code still gets a usable size.
    return view_ ? view_->getDesignResolutionSize() : Size(1280, 720);
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2();
}

void Director::runWithScene(Scene* scene) {
    // Only the first scene may start this way; the call is ignored once a scene is running or
    // waiting on the stack.
    if (!scene || runningScene_ || !stack_.empty()) {
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    // Queuing the pending scene again must do nothing, or the code below would clean up the very
    // scene about to be shown.
    if (scene == nextScene_.get()) {
        return;
    }
    if (nextScene_) {
        // A second replace in the same frame: the first pending scene never shows.
        if (nextScene_->isRunning()) {
            nextScene_->onExit();
        }
        nextScene_->cleanup();
        nextScene_.reset();
    }
    sendCleanupToScene_ = true;
    stack_.back() = scene;
    nextScene_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        return;
    }
    // The covered scene stays on the stack and may come back through popScene, so it exits without
    // cleanup and keeps its state.
    sendCleanupToScene_ = false;
    stack_.emplace_back(scene);
    nextScene_ = scene;
}

void Director::popScene() {
    if (stack_.empty()) {
        return;
    }
    stack_.pop_back();
    // Popping the last scene ends the director. The running scene is not exited here but later, in
    // purge.
    if (stack_.empty()) {
        end();
        return;
    }
    sendCleanupToScene_ = true;
    nextScene_ = stack_.back();
}

void Director::end() {
    ended_ = true;
}

bool Director::isSceneShown(const Scene* scene) const {
    if (!scene || !runningScene_) {
        return false;
    }
    if (scene == runningScene_.get()) {
        return true;
    }
    if (auto* transition = dynamic_cast<TransitionScene*>(runningScene_.get())) {
        // During a transition both scenes count as shown, the one leaving and the one arriving.
        return transition->getInScene() == scene || transition->getOutScene() == scene;
    }
    return false;
}

void Director::setNextScene() {
    const bool nextIsTransition = dynamic_cast<TransitionScene*>(nextScene_.get());

    // A transition takes over the outgoing scene itself, so it stays entered until the
    // transition finishes.
    if (!nextIsTransition && runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        if (sendCleanupToScene_) {
            runningScene_->cleanup();
        }
    }
    if (nextIsTransition && runningScene_) {
        // Handed over before runningScene_ is overwritten, while the director still holds the
        // outgoing scene.
        static_cast<TransitionScene*>(nextScene_.get())->setOutScene(runningScene_.get());
    }
    runningScene_ = nextScene_;
    nextScene_.reset();

    // A scene that is already running is not entered a second time.
    if (runningScene_ && !runningScene_->isRunning()) {
        runningScene_->onEnter();
        if (!nextIsTransition) {
            runningScene_->onEnterTransitionDidFinish();
        }
    }
    if (observer_ && runningScene_) {
        // A transition is announced by the scene it brings in.
        Scene* shown = runningScene_.get();
        if (nextIsTransition) {
            shown = static_cast<TransitionScene*>(shown)->getInScene();
        }
        observer_->sceneBecameRunning(shown);
    }
}

void Director::finishTransition(Scene* transition, Scene* incoming) {
    // Ignores a transition that is no longer the running scene, so a late finish cannot displace
    // its successor.
    if (runningScene_.get() != transition) {
        return;
    }
    // Replacing the stack entry and runningScene_ may drop the last other references, yet the
    // transition is still needed for the two calls at the end.
    RefPtr<Scene> keepTransition(transition);
    for (auto& entry : stack_) {
        if (entry.get() == transition) {
            entry = incoming;
        }
    }
    // Switched before the transition exits, so callbacks during its exit already see the incoming
    // scene as the running one.
    runningScene_ = incoming;
    transition->onExit();
    transition->cleanup();
}

void Director::notifySceneChildAdded(Scene* scene, Node* child) {
    if (observer_) {
        observer_->sceneChildAdded(scene, child);
    }
}

void Director::notifySceneChildRemoved(Scene* scene, Node* child) {
    // Additions are reported even during a purge, removals are not.
    if (observer_ && !purging_) {
        observer_->sceneChildRemoved(scene, child);
    }
}

void Director::mainLoop(float dt) {
    // Once ended or while not animating, time, frame counts and queued scenes stand still, but the
    // pool is drained so that objects made meanwhile do not pile up.
    if (ended_ || !animating_) {
        AutoreleasePool::instance().drain();
        return;
    }
    // Scenes change before the scheduler runs, so a scene that asks to be replaced in an update
    // finishes that update first, and the new one is in place for the whole next frame.
    if (nextScene_) {
        setNextScene();
    }
    deltaTime_ = dt;
    scheduler_->update(dt);
    // Drained after the updates, so objects autoreleased during them stay valid until the
    // callbacks have returned.
    AutoreleasePool::instance().drain();
    ++totalFrames_;
    totalTime_ += dt;
}

} // namespace engine
