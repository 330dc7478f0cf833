/*
 * Runs the game on a desktop: start() opens the store, sets up the engine and launches,
 * stepFrame() moves time on by one frame, and stop() takes it all down again. The game's calls
 * come in through the callStatic methods, and answers that need a native callback go back through
 * nativeCall(), which waits for the callback thread. The frame count is the host's time base:
 * gameTime(), the due snapshots and the delayed video events are derived from it. What happens on
 * the way is written to the transcript, so the order of steps here is also the order of its lines.
 */
#include "host/DesktopHost.h"

#include "app/GameApplication.h"
#include "cardgame/LayerCardTable.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/effects/AudioEngine.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/NativeCallbacks.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RandomDevice.h"
#include "engine/render/Renderer.h"
#include "engine/settings/SettingsStore.h"
#include "host/NodeDump.h"
#include "host/SdlWindow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kSendMethod = "sendMessage";
constexpr const char* kValueMethod = "getValue";
constexpr const char* kAnalyticsMethod = "onEventNew";
// Buy messages are this base plus the item number: 51 to 96 stand for items 1 to 46.
constexpr int kBuyBase = 50;
constexpr int kLastStoreItem = 46;
constexpr int kVideoRequest = 8;

// The frame after which the game time has reached `seconds`.
long frameOf(double seconds) {
    // Rounds up to a whole frame: 0.5 s is frame 30, and 0.51 s (30.6 frames) is frame 31. The
    // small subtraction keeps a quotient that rounding has left a hair above a whole number from
    // costing one more frame.
    return static_cast<long>(std::ceil(seconds / DesktopHost::kFrameTime - 1e-6));
}

} // namespace

DesktopHost::DesktopHost(HostOptions options, Transcript& transcript)
    : options_(std::move(options)), transcript_(transcript) {}

DesktopHost::~DesktopHost() {
    stop();
}

bool DesktopHost::start(std::string& error) {
    // The sink goes in first, so that what the store logs while it opens is already in the
    // transcript.
    engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
        transcript_.write("log", std::string(engine::logLevelName(level)) + " " + text);
    });
    if (!openStore(error)) {
        return false;
    }
    installSeams();
    if (options_.clock && !engine::Clock::useFixed(*options_.clock)) {
        error = "--clock: not a local time \"YYYY-MM-DD HH:MM:SS\": " + *options_.clock;
        return false;
    }

    // The phone hands the library a surface before it launches; so does the host, at the
    // size of the design resolution the screen kind leads to. The window opens first, so that
    // a run without a display stops before the engine is touched.
    const bool wide1440 = options_.answers[1] == std::optional<int>(1);
    // An answer of exactly 1 to code 1 gives the wide frame. An answer set to "missing" is an
    // empty optional, which does not equal 1, so it gives 1280.
    const int frameWidth = wide1440 ? 1440 : 1280;
    const int frameHeight = 720;
    if (options_.window) {
        window_ = std::make_unique<SdlWindow>();
        if (!window_->open("morvane", frameWidth, frameHeight, error)) {
            window_.reset();
            return false;
        }
    }

    // Host and observer are in place before the launch, since the game may ask the bridge for
    // values and run its first scene from there on.
    engine::HostBridge::setHost(this);
    engine::Director* director = engine::Director::getInstance();
    director->setObserver(this);

    engine::GLView* view = engine::GLView::create("morvane");
    view->setFrameSize(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    director->setOpenGLView(view);
    // takeDueSnapshots() walks this list with one index and stops at the first entry not yet due,
    // so it must be sorted by time. The stable sort keeps command-line order for equal times.
    std::stable_sort(options_.snapshotsAt.begin(), options_.snapshotsAt.end(),
                     [](const auto& a, const auto& b) { return a.seconds < b.seconds; });

    app_ = std::make_unique<GameApplication>();
    app_->initGLContextAttrs();
    // Set before the launch, so that stop() also tears down after a launch that failed.
    started_ = true;
    if (!app_->applicationDidFinishLaunching()) {
        error = "the game did not launch";
        return false;
    }
    // With manual videos neither status is sent; it is left to whoever drives the host through
    // nativeCall().
    if (options_.videos == HostOptions::Videos::Auto) {
        nativeCall("sendVideoStatus", 1);
    } else if (options_.videos == HostOptions::Videos::None) {
        nativeCall("sendVideoStatus", 0);
    }
    takeDueSnapshots(); // those at time 0
    return true;
}

bool DesktopHost::openStore(std::string&) {
    // A fresh run ignores the save path.
    if (options_.fresh) {
        engine::SettingsStore::openInMemory();
    } else {
        std::string path = options_.savePath;
        if (path.empty()) {
            path = engine::Paths::userDataDirectory() + "/settings.db";
        }
        // A store that cannot be used is logged by the store itself, which then runs in
        // memory: the run goes on, but nothing it does will be kept.
        engine::SettingsStore::open(path);
    }
    auto* store = engine::SettingsStore::getInstance();
    // Presets are written after the open, so they replace what the database held, and in
    // command-line order, so the last value of a repeated key stands.
    for (const auto& [key, value] : options_.presets) {
        store->setIntegerForKey(key, value);
    }
    return true;
}

// Must run before the launch, so that the game's first file, clock and random reads already go
// through these settings. The hooks capture this host, which is why stop() sets them back to null.
void DesktopHost::installSeams() {
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(options_.assetsDir);
    if (options_.seed) {
        engine::Clock::useFixedProcessorClock(*options_.seed);
        engine::RandomDevice::useSeed(static_cast<unsigned>(*options_.seed));
    }
    engine::NotificationCenter::getInstance()->setPostHook(
        [this](const std::string& name) { transcript_.write("notify", name); });
    engine::AudioEngine::setPlayHook([this](const std::string& file, bool loop) {
        transcript_.write(loop ? "music" : "sound", file);
    });
}

// The destructor calls this as well; started_ makes a second call, or one before the launch,
// return at once.
void DesktopHost::stop() {
    if (!started_) {
        return;
    }
    started_ = false;
    // Posted callbacks finish first, because they run engine and game code that the next lines
    // destroy.
    callbacks_.drain();
    window_.reset();
    renderer_.reset();
    app_.reset();
    engine::Director::destroyInstance();
    engine::AudioEngine::end();
    engine::NotificationCenter::getInstance()->setPostHook(nullptr);
    engine::AudioEngine::setPlayHook(nullptr);
    engine::HostBridge::setHost(nullptr);
    engine::NativeCallbacks::clear();
    engine::SettingsStore::close();
    // The sink goes last, so that what the teardown logs still reaches the transcript.
    engine::Log::setSink(nullptr);
}

bool DesktopHost::isEnded() const {
    return windowClosed_ || engine::Director::getInstance()->isEnded();
}

// Stops short of the count when the game ends or the window closes.
void DesktopHost::runFrames(long count) {
    for (long i = 0; i < count && !isEnded(); ++i) {
        stepFrame();
    }
}

void DesktopHost::runUntilEnded() {
    while (!isEnded()) {
        stepFrame();
    }
}

// One frame in fixed order: due host events, window input, time, the game's loop, then pictures. A
// new step has to fit that order, as transcript lines and snapshots depend on it.
void DesktopHost::stepFrame() {
    // Host events due now (a watched video) arrive before the frame runs.
    std::vector<Pending> due;
    // Due events leave pending_ before the first one is sent. A callback can request another
    // video, which pushes onto pending_ and would invalidate an iterator still in use here.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->frame <= frames_) {
            due.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& p : due) {
        nativeCall(p.method, p.arg);
    }
    if (window_) {
        handleWindowInput();
        // A close ends the step before the frame is counted, so game time stays at the last frame
        // that ran.
        if (windowClosed_) {
            return;
        }
    }
    // Counted before the loop runs, so lines written during the first frame carry the time 1/60 s,
    // not 0, and the clock the game reads has moved on too.
    ++frames_;
    transcript_.setTime(gameTime());
    engine::Clock::advance(kFrameTime);
    engine::Director::getInstance()->mainLoop(static_cast<float>(kFrameTime));
    if (options_.cardTable && !cardTableShown_) {
        showCardTable();
    }
    // Comes after the card table is placed, so that a snapshot due in this same frame shows it.
    takeDueSnapshots();
    if (window_) {
        renderer().renderRunningScene();
        window_->present(renderer().pixels());
        window_->waitForNextFrame();
    }
}

void DesktopHost::handleWindowInput() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const int id = 0;
    // Window positions go to the view as they are, in frame coordinates, while touch() takes
    // design coordinates and converts them first. Both use finger id 0, so the game sees a single
    // finger.
    for (const SdlWindow::Input& in : window_->poll()) {
        switch (in.kind) {
        case SdlWindow::Input::Kind::Press:
            view->handleTouchesBegin(1, &id, &in.x, &in.y);
            break;
        case SdlWindow::Input::Kind::Drag:
            view->handleTouchesMove(1, &id, &in.x, &in.y);
            break;
        case SdlWindow::Input::Kind::Release:
            view->handleTouchesEnd(1, &id, &in.x, &in.y);
            break;
        case SdlWindow::Input::Kind::Back:
            keyBack();
            break;
        case SdlWindow::Input::Kind::Close:
            windowClosed_ = true;
            // Input polled after the close is dropped.
            return;
        }
    }
}

void DesktopHost::showCardTable() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return; // the first scene comes with the first frame
    }
    // Set before the deal is tried, so a level that does not deal is logged once and not again on
    // each frame.
    cardTableShown_ = true;
    if (LayerCardTable::getInstance() != nullptr) {
        return; // the game scene already plays its level
    }
    if (LayerCardTable* table = LayerCardTable::create()) {
        // Where the game's root layer puts it: scaled, its origin on the screen's centre.
        const engine::Size design =
            engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
        // A plain cloth under it, as the game scene has its background.
        scene->addChild(engine::LayerColor::create(engine::Color4B(22, 92, 58, 255)), 0);
        table->setScale(1.13f);
        table->setAnchorPoint(engine::Vec2(0, 0));
        table->setPosition(design.width / 2, design.height / 2);
        scene->addChild(table, 1);
    } else {
        engine::Log::error("--card-table: the level did not deal");
    }
}

engine::render::Renderer& DesktopHost::renderer() {
    // Made on first use, so a run with no window and no snapshot does without a renderer.
    if (!renderer_) {
        renderer_ = std::make_unique<engine::render::Renderer>();
    }
    return *renderer_;
}

bool DesktopHost::snapshot(const std::string& file, std::string& error) {
    // Draws the running scene anew instead of reading back the window, so it works without one and
    // does not advance the game.
    renderer().renderRunningScene();
    if (!renderer().writePng(file)) {
        error = "cannot write the snapshot " + file;
        return false;
    }
    transcript_.write("snapshot", file);
    return true;
}

void DesktopHost::takeDueSnapshots() {
    const auto& wanted = options_.snapshotsAt;
    // An entry for 0.5 s is taken once frames_ reaches 30, and one for 0 s by the call in start().
    // The index moves on after a failed write too: the file is not tried again, and the first
    // message is the one kept.
    for (; nextSnapshot_ < wanted.size() && frameOf(wanted[nextSnapshot_].seconds) <= frames_;
         ++nextSnapshot_) {
        std::string error;
        if (!snapshot(wanted[nextSnapshot_].file, error) && snapshotError_.empty()) {
            snapshotError_ = "--snapshot-at: " + error;
        }
    }
}

// Everything from the index on was not reached; an entry whose write failed lies before it and is
// reported by snapshotError() instead.
std::vector<HostOptions::SnapshotAt> DesktopHost::snapshotsNotTaken() const {
    return {options_.snapshotsAt.begin() + static_cast<long>(nextSnapshot_),
            options_.snapshotsAt.end()};
}

void DesktopHost::touch(int phase, float x, float y) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Vec2 p = view->designToFrame(engine::Vec2(x, y));
    const int id = 0;
    switch (phase) {
    case 0:
        view->handleTouchesBegin(1, &id, &p.x, &p.y);
        break;
    case 1:
        view->handleTouchesMove(1, &id, &p.x, &p.y);
        break;
    default:
        view->handleTouchesEnd(1, &id, &p.x, &p.y);
        break;
    }
}

// Down and up arrive with no frame between them.
void DesktopHost::tap(float x, float y) {
    touch(0, x, y);
    touch(2, x, y);
}

bool DesktopHost::tapNode(const std::string& name) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a running scene, or when no node fits, nothing is touched and the caller gets false.
    engine::Node* node = scene ? NodeDump::findTouchTarget(scene, name) : nullptr;
    if (!node) {
        return false;
    }
    const engine::Size size = node->getContentSize();
    // The centre is taken in the node's own space, so a node of 100 by 40 gives (50, 20), and then
    // converted, which brings in the position and scale of the node and its parents.
    const engine::Vec2 centre =
        node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tap(centre.x, centre.y);
    return true;
}

void DesktopHost::keyBack() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKeyboardEvent(engine::EventKeyboard::kKeyBack, true);
    dispatcher->dispatchKeyboardEvent(engine::EventKeyboard::kKeyBack, false);
}

void DesktopHost::enterBackground() {
    // Written before the game is told, so that the lines its handler causes follow this one.
    transcript_.write("lifecycle", "background");
    app_->applicationDidEnterBackground();
}

void DesktopHost::enterForeground() {
    transcript_.write("lifecycle", "foreground");
    app_->applicationWillEnterForeground();
}

void DesktopHost::moveClock(double seconds) {
    // Moves the clock but not frames_, so game time, due snapshots and waiting video events stay
    // where they were.
    engine::Clock::advance(seconds);
}

void DesktopHost::nativeCall(const std::string& method, int arg) {
    transcript_.write("callback", method + " " + std::to_string(arg));
    // Returns when the callback has run. It must not be reached from within a callback, whose
    // thread would then wait for itself. The line above is written first, so the callback's own
    // lines come after it.
    callbacks_.call([method, arg] { engine::NativeCallbacks::invoke(kGameClass, method, arg); });
}

void DesktopHost::dump() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        transcript_.write("dump", "(no running scene)");
        return;
    }
    for (const std::string& line : NodeDump::lines(scene)) {
        transcript_.write("dump", line);
    }
}

bool DesktopHost::callStaticVoid(const std::string& cls, const std::string& method, int arg) {
    if (cls != kBridgeClass || method != kSendMethod) {
        return false;
    }
    transcript_.write("host.send", std::to_string(arg));
    // Message 53 is confirmed as item 3 before this call returns, so the game hears of the
    // purchase while still inside its own send.
    if (options_.purchases == HostOptions::Purchases::Auto && arg > kBuyBase &&
        arg <= kBuyBase + kLastStoreItem) {
        nativeCall("notifyItemBought", arg - kBuyBase);
    }
    if (options_.videos == HostOptions::Videos::Auto && arg == kVideoRequest) {
        // One second is 60 frames: a request made at frame count 100 is due at 160 and delivered
        // at the start of the next step. The two events keep their order, so the game hears
        // "watched" before the status that makes the next video ready.
        const long due = frames_ + std::lround(1.0 / kFrameTime);
        pending_.push_back({due, "sendVideoWatched", 0});
        pending_.push_back({due, "sendVideoStatus", 1});
    }
    return true;
}

std::optional<int> DesktopHost::callStaticInt(const std::string& cls, const std::string& method,
                                              int arg) {
    // An empty result has two sources: a class or method the host does not play, or a code whose
    // answer was set to "missing". The second is still written to the transcript.
    if (cls != kBridgeClass || method != kValueMethod) {
        return std::nullopt;
    }
    std::optional<int> answer = 0; // codes the host does not know are answered 0
    // The stored optional is copied whole, so an entry holding "missing" replaces the default 0
    // with an empty answer.
    if (auto it = options_.answers.find(arg); it != options_.answers.end()) {
        answer = it->second;
    }
    transcript_.write("host.ask", std::to_string(arg) + " -> " +
                                      (answer ? std::to_string(*answer) : "missing"));
    return answer;
}

bool DesktopHost::callStaticVoid(const std::string& cls, const std::string& method,
                                 const std::string& a, const std::string& b) {
    if (cls != kBridgeClass || method != kAnalyticsMethod) {
        return false;
    }
    transcript_.write("analytics", a + " " + b);
    return true;
}

void DesktopHost::sceneBecameRunning(engine::Scene* scene) {
    // Scenes are logged by class name, the layers below by node name.
    transcript_.write("scene", NodeDump::className(scene));
}

void DesktopHost::sceneChildAdded(engine::Scene*, engine::Node* child) {
    transcript_.write("layer+", child->getName());
}

void DesktopHost::sceneChildRemoved(engine::Scene*, engine::Node* child) {
    transcript_.write("layer-", child->getName());
}
