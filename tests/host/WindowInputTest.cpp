// The host's window on SDL's window-less video driver: mouse presses, drags and releases
// reach the game as touches in design coordinates, Escape as the back key, and closing the
// window ends the run.

#include "engine/director/Director.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Scene.h"
#include "host/DesktopHost.h"
#include "host/HostOptions.h"
#include "host/Transcript.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// SDL copies the event into its queue, so a local one is enough. It returns 1 when the event was
// queued, 0 when a filter dropped it and a negative number on an error. A failed ASSERT leaves
// only this helper: the test goes on and fails later as well.
void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// SDL_Event is a union, so motion and button events must be filled through their own members.
// `button` is ignored for motion.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// All input is queued first and then handled by a frame of the host, so the test controls what
// arrives and in what order without a real window.
TEST(WindowInputTest, MouseAndKeysReachTheGameAndClosingEndsTheRun) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const fs::path transcriptPath =
        fs::temp_directory_path() / ("morvane-window-" + std::to_string(::getpid()) + ".txt");
    Transcript transcript;
    ASSERT_TRUE(transcript.open(transcriptPath.string()));
    HostOptions options;
    options.fresh = true;
    options.window = true;
    options.assetsDir = std::string(MORVANE_BINARY_DIR) + "/assets";
    DesktopHost host(options, transcript);
    std::string error;
    ASSERT_TRUE(host.start(error)) << error;
    host.runFrames(1);

    // Heard before anything the game listens with.
    std::vector<std::string> heard;
    auto* touches = engine::EventListenerTouchOneByOne::create();
    const auto note = [&heard](const char* what, engine::Touch* t) {
        heard.push_back(std::string(what) + " " + std::to_string(int(t->getLocation().x)) + "," +
                        std::to_string(int(t->getLocation().y)));
    };
    touches->onTouchBegan = [note](engine::Touch* t, engine::Event*) {
        note("began", t);
        return true;
    };
    touches->onTouchMoved = [note](engine::Touch* t, engine::Event*) { note("moved", t); };
    touches->onTouchEnded = [note](engine::Touch* t, engine::Event*) { note("ended", t); };
    auto* keys = engine::EventListenerKeyboard::create();
    // Only key-down events are pushed below, yet the release callback is the one observed: one
    // press from SDL must reach the game as a completed key stroke.
    keys->onKeyReleased = [&heard](int code, engine::Event*) {
        heard.push_back("key " + std::to_string(code));
    };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(touches, -100000);
    dispatcher->addEventListenerWithFixedPriority(keys, -100000);

    // Window pixels, origin top-left, on a 1280 × 720 frame of the 1280 × 720 design.
    push(mouse(SDL_MOUSEMOTION, 5, 5)); // no button held: nothing
    // The expected list has a single "began", so the right button must start no touch.
    push(mouse(SDL_MOUSEBUTTONDOWN, 320, 180, SDL_BUTTON_RIGHT));
    // The design's origin is at the bottom left, so y is turned over: 720 - 180 = 540 for the
    // press, 720 - 200 = 520 for the drag and 720 - 700 = 20 for the release.
    push(mouse(SDL_MOUSEBUTTONDOWN, 320, 180));
    push(mouse(SDL_MOUSEMOTION, 400, 200));
    push(mouse(SDL_MOUSEBUTTONUP, 420, 700));
    push(key(SDLK_ESCAPE));
    push(key(SDLK_ESCAPE, true)); // a held key's repeats are not more presses
    // Space has no entry in the expected list, so keys without a meaning for the game are dropped.
    push(key(SDLK_SPACE));
    host.runFrames(1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"began 320,540", "moved 400,520", "ended 420,20",
                                        "key " + std::to_string(engine::EventKeyboard::kKeyBack)}));
    // The comparison above uses the constant and would hold for any value; this fixes the number
    // itself.
    EXPECT_EQ(engine::EventKeyboard::kKeyBack, 124);
    EXPECT_FALSE(host.isEnded());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    const double before = host.gameTime();
    // Five frames are asked for, but the quit event is taken before the first of them advances the
    // game time.
    host.runFrames(5);
    EXPECT_TRUE(host.isEnded());
    EXPECT_DOUBLE_EQ(host.gameTime(), before) << "no frame runs once the window is closed";
    // The callbacks refer to the local `heard`, so both listeners must be gone before the test
    // returns.
    dispatcher->removeEventListener(touches);
    dispatcher->removeEventListener(keys);
    host.stop();
    ::unsetenv("SDL_VIDEODRIVER");
    fs::remove(transcriptPath);
}

} // namespace
