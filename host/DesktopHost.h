#pragma once

#include "engine/director/DirectorObserver.h"
#include "engine/platform/HostBridge.h"
#include "host/CallbackThread.h"
#include "host/HostOptions.h"
#include "host/Transcript.h"

#include <memory>
#include <string>
#include <vector>

class GameApplication;
class SdlWindow;

namespace engine::render {
class Renderer;
}

// Plays the Java host and the phone: answers the bridge, calls the native callbacks from
// its own thread, feeds touches, keys and lifecycle events, and steps frames of 1/60 s,
// writing what happens into the transcript. It draws the frame when asked for a snapshot
// and, with a window, shows every frame there in real time and takes the player's mouse and
// Escape key as touches and the back key.
class DesktopHost : public engine::HostBridge::Host, public engine::DirectorObserver {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    static constexpr const char* kBridgeClass = "org/morvane/game/CJni";
    static constexpr const char* kGameClass = "org/morvane/game/Game";

    DesktopHost(HostOptions options, Transcript& transcript);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost() override;

    // Installs the seams, opens the store and launches the game. False when it cannot run.
    bool start(std::string& error);
    void stop();

    void runFrames(long count);
    // Runs until the game ends or the window is closed.
    void runUntilEnded();
    // True once the director has ended or the player closed the window.
    bool isEnded() const;
    double gameTime() const { return static_cast<double>(frames_) * kFrameTime; }

    void touch(int phase, float x, float y); // 0 down, 1 move, 2 up, in design coordinates
    void tap(float x, float y);
    // Taps the centre of the front-most visible, touch-enabled node of that name.
    bool tapNode(const std::string& name);
    void keyBack();
    void enterBackground();
    void enterForeground();
    void moveClock(double seconds);
    void nativeCall(const std::string& method, int arg);
    void dump();
    // Writes the current frame as a PNG (a relative path is taken from the working
    // directory); false with a message when it cannot be written.
    bool snapshot(const std::string& file, std::string& error);
    // The first --snapshot-at that could not be written, "" when all went well.
    const std::string& snapshotError() const { return snapshotError_; }
    // The --snapshot-at times the run did not reach.
    std::vector<HostOptions::SnapshotAt> snapshotsNotTaken() const;

    // engine::HostBridge::Host
    bool callStaticVoid(const std::string& cls, const std::string& method, int arg) override;
    std::optional<int> callStaticInt(const std::string& cls, const std::string& method,
                                     int arg) override;
    bool callStaticVoid(const std::string& cls, const std::string& method, const std::string& a,
                        const std::string& b) override;

    // engine::DirectorObserver
    void sceneBecameRunning(engine::Scene* scene) override;
    void sceneChildAdded(engine::Scene* scene, engine::Node* child) override;
    void sceneChildRemoved(engine::Scene* scene, engine::Node* child) override;

private:
    struct Pending {
        long frame;
        std::string method;
        int arg;
    };

    void stepFrame();
    void takeDueSnapshots();
    void handleWindowInput();
    void showCardTable();
    engine::render::Renderer& renderer();
    void installSeams();
    bool openStore(std::string& error);

    HostOptions options_;
    Transcript& transcript_;
    CallbackThread callbacks_;
    std::unique_ptr<GameApplication> app_;
    std::vector<Pending> pending_;
    long frames_ = 0;
    bool started_ = false;
    std::unique_ptr<engine::render::Renderer> renderer_;
    std::unique_ptr<SdlWindow> window_;
    bool windowClosed_ = false;
    bool cardTableShown_ = false;
    std::size_t nextSnapshot_ = 0; // into options_.snapshotsAt, sorted by time
    std::string snapshotError_;
};
