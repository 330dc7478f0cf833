#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <vector>

namespace engine {

class ActionManager;
class DirectorObserver;
class EventDispatcher;
class GLView;
class Node;
class Scene;
class Scheduler;

// Owns the frame loop and the scene stack. `mainLoop` runs one frame: it switches to a
// pending scene, runs the scheduler (posted functions, the action manager, updates and
// timers) and drains the autorelease pool. A scene covered by a pushed scene is paused:
// it gets no updates, actions or touches until it is popped back.
class Director {
public:
    static Director* getInstance();
    static bool hasInstance();
    // Ends the current director and all its scenes; the next getInstance makes a new one.
    static void destroyInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    GLView* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(GLView* view);
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // Scene stack. Changes take effect at the start of the next frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void end();
    Scene* getRunningScene() const { return runningScene_.get(); }
    std::size_t getSceneCount() const { return stack_.size(); }
    // True for the running scene and for the scenes inside a running transition.
    bool isSceneShown(const Scene* scene) const;
    bool isEnded() const { return ended_; }

    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    void mainLoop(float dt);
    unsigned getTotalFrames() const { return totalFrames_; }
    double getTotalTime() const { return totalTime_; }
    float getDeltaTime() const { return deltaTime_; }

    void setObserver(DirectorObserver* observer) { observer_ = observer; }
    void notifySceneChildAdded(Scene* scene, Node* child);
    void notifySceneChildRemoved(Scene* scene, Node* child);
    // Called by a transition when it has finished and its incoming scene takes over.
    void finishTransition(Scene* transition, Scene* incoming);

private:
    Director();
    void setNextScene();
    void purge();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    RefPtr<GLView> view_;

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    bool sendCleanupToScene_ = false;

    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool ended_ = false;
    bool purging_ = false;
    unsigned totalFrames_ = 0;
    double totalTime_ = 0;
    float deltaTime_ = 0;
    DirectorObserver* observer_ = nullptr;
};

} // namespace engine
