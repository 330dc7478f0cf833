#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

enum class ResolutionPolicy {
    ExactFit, // the design rectangle is stretched to the frame in both directions
    ShowAll,
    NoBorder,
};

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// The render surface: its frame size in pixels and the design resolution the game lays
// out in. Touch points in frame pixels map to design coordinates through the policy.
class GLView : public Ref {
public:
    static GLView* create(const std::string& title);
    bool init(const std::string& title);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static const GLContextAttrs& getGLContextAttrs();

    const std::string& getTitle() const { return title_; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // Frame pixel (origin top-left, y down) to design point (origin bottom-left, y up).
    Vec2 frameToDesign(const Vec2& framePoint) const;
    Vec2 designToFrame(const Vec2& designPoint) const;

    // Touches as the platform reports them, in frame pixels; they reach the director's
    // event dispatcher in design coordinates.
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);

private:
    void updateScale();

    std::string title_;
    Size frameSize_{1280, 720};
    Size designSize_{1280, 720};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    float scaleX_ = 1;
    float scaleY_ = 1;
};

} // namespace engine
