#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A desktop window for the host: shows frames, paces them in real time and hears the mouse,
// the Escape key and the close button.
class SdlWindow {
public:
    struct Input {
        enum class Kind { Press, Drag, Release, Back, Close };
        Kind kind;
        float x = 0; // frame pixels, origin top-left
        float y = 0;
    };

    static constexpr double kFrameTime = 1.0 / 60.0;

    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // A window of the frame size; false with a message when none can be opened.
    bool open(const std::string& title, int width, int height, std::string& error);
    // What the player did since the last call, in order. Mouse presses, drags and releases
    // of the left button are in frame pixels.
    std::vector<Input> poll();
    // Shows a frame: premultiplied ARGB, one 32-bit word a pixel, of the frame size.
    void present(std::span<const uint32_t> pixels);
    // Sleeps until the next frame is due (60 a second); a run that fell behind starts over
    // from now rather than rushing to catch up.
    void waitForNextFrame();

private:
    struct Release {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };

    Input at(Input::Kind kind, int x, int y) const;
    static bool pollOne(SDL_Event& e);

    bool videoStarted_ = false;
    std::unique_ptr<SDL_Window, Release> window_;
    std::unique_ptr<SDL_Renderer, Release> renderer_;
    std::unique_ptr<SDL_Texture, Release> texture_;
    int width_ = 0;
    int height_ = 0;
    bool pressed_ = false;
    uint64_t nextFrame_ = 0;
};
