#pragma once

#include "engine/nodes/Scene.h"

namespace engine {

// A scene that hands over from the running scene to a new one over a duration. Both scenes
// stay entered during the hand-over; touches are not dispatched meanwhile.
class TransitionScene : public Scene {
public:
    bool init(float duration, Scene* incoming);

    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    void setOutScene(Scene* scene) { outScene_ = scene; }
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    // The scene drawn at this moment: the outgoing one in the first half, then the new one.
    Scene* getShownScene() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    virtual void tick(float dt);
    void finish();

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
};

// Fades the outgoing scene to a colour over the first half, then fades the new scene in.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* incoming);
    static TransitionFade* create(float duration, Scene* incoming, const Color3B& color);
    bool init(float duration, Scene* incoming);
    bool init(float duration, Scene* incoming, const Color3B& color);

    const Color3B& getFadeColor() const { return fadeColor_; }
    // Opacity of the fade colour over the shown scene: 0 → 255 → 0.
    uint8_t getFadeOpacity() const;

private:
    Color3B fadeColor_ = Color3B::black();
};

} // namespace engine
