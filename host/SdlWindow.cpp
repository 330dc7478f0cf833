#include "host/SdlWindow.h"

#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// SDL's system libraries (D-Bus for the screen saver, the X input method) keep allocations
// for the whole process and let go of them only at exit, if at all. The leak checker of a
// sanitizer build is told to look away while they are made; our own allocations are not
// made here.
class SystemAllocations {
public:
    SystemAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~SystemAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    SystemAllocations(const SystemAllocations&) = delete;
    SystemAllocations& operator=(const SystemAllocations&) = delete;
};

} // namespace

SdlWindow::~SdlWindow() {
    const SystemAllocations systemAllocations;
    texture_.reset();
    renderer_.reset();
    window_.reset();
    if (videoStarted_) {
        SDL_Quit();
    }
}

bool SdlWindow::open(const std::string& title, int width, int height, std::string& error) {
    auto fail = [&](const std::string& what) {
        error = "--window: " + what + ": " + SDL_GetError();
        return false;
    };
    const SystemAllocations systemAllocations;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail("no display to open a window on");
    }
    videoStarted_ = true;
    // Without a display SDL falls back on drivers that show nothing; those only when asked for
    // by name (SDL_VIDEODRIVER), as the tests do.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "--window: no display to open a window on (DISPLAY is not set; xvfb-run "
                "gives a virtual one)";
        return false;
    }
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_SHOWN));
    if (!window_) {
        return fail("cannot open a window");
    }
    // The frame is drawn already: a plain copy to the window is all that is left to do, and
    // the software renderer does it without starting a GL driver.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        return fail("cannot draw into the window");
    }
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!texture_) {
        return fail("cannot make the frame texture");
    }
    width_ = width;
    height_ = height;
    nextFrame_ = SDL_GetPerformanceCounter();
    return true;
}

bool SdlWindow::pollOne(SDL_Event& e) {
    const SystemAllocations systemAllocations; // the input method may answer an event
    return SDL_PollEvent(&e) != 0;
}

SdlWindow::Input SdlWindow::at(Input::Kind kind, int x, int y) const {
    // Window points to frame pixels, should the window's size differ from the frame's.
    int w = width_;
    int h = height_;
    SDL_GetWindowSize(window_.get(), &w, &h);
    const float sx = w > 0 ? static_cast<float>(width_) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(height_) / static_cast<float>(h) : 1.0f;
    return Input{kind, static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

std::vector<SdlWindow::Input> SdlWindow::poll() {
    std::vector<Input> out;
    SDL_Event e;
    while (pollOne(e)) {
        switch (e.type) {
        case SDL_QUIT:
            out.push_back({Input::Kind::Close});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                out.push_back({Input::Kind::Close});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
                pressed_ = true;
                out.push_back(at(Input::Kind::Press, e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (pressed_) {
                out.push_back(at(Input::Kind::Drag, e.motion.x, e.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                pressed_ = false;
                out.push_back(at(Input::Kind::Release, e.button.x, e.button.y));
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) {
                out.push_back({Input::Kind::Back});
            }
            break;
        default:
            break;
        }
    }
    return out;
}

void SdlWindow::present(std::span<const uint32_t> pixels) {
    if (pixels.size() < static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        return;
    }
    const SystemAllocations systemAllocations; // the X library's own, on the first frames
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_.get(), nullptr, &target, &pitch) != 0) {
        return;
    }
    // The frame is opaque, so premultiplied ARGB is plain ARGB.
    const auto* src = reinterpret_cast<const unsigned char*>(pixels.data());
    auto* dst = static_cast<unsigned char*>(target);
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        std::memcpy(dst + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch),
                    src + static_cast<std::size_t>(y) * row, row);
    }
    SDL_UnlockTexture(texture_.get());
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

void SdlWindow::waitForNextFrame() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const auto period = static_cast<uint64_t>(static_cast<double>(frequency) * kFrameTime);
    nextFrame_ += period;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now >= nextFrame_) {
        if (now - nextFrame_ > period * 6) {
            nextFrame_ = now; // far behind (a breakpoint, a busy machine): start over
        }
        return;
    }
    const uint64_t waitMs = (nextFrame_ - now) * 1000 / frequency;
    if (waitMs > 0) {
        SDL_Delay(static_cast<uint32_t>(waitMs));
    }
    while (SDL_GetPerformanceCounter() < nextFrame_) {
        // the last fraction of a millisecond
    }
}
