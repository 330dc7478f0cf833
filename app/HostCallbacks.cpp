/*
 * Turns calls from the Java host into changes of static game state. Each handler that has work
 * wraps it in a small function and queues it on the director's scheduler, so the state changes on
 * the frame thread and not on the caller's.
 */
#include "app/HostCallbacks.h"

#include "app/JavaBridge.h"
#include "economy/LayerStoreCoins.h"
#include "economy/NodeRewardedVideo.h"
#include "engine/director/Director.h"
#include "engine/platform/NativeCallbacks.h"
#include "engine/scheduler/Scheduler.h"

#include <functional>

namespace {

void onFrameThread(std::function<void()> work) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(work));
}

} // namespace

void registerHostCallbacks() {
    using engine::NativeCallbacks;
    NativeCallbacks::registerHandler(kJavaGameClass, "sendVideoWatched", [](int) {
        onFrameThread([] { NodeRewardedVideo::isWatchFinish = true; });
    });
    // The status is captured by value because the queued work may run after the handler has
    // returned. Only status 1 means ready; any other value clears the flag.
    NativeCallbacks::registerHandler(kJavaGameClass, "sendVideoStatus", [](int status) {
        onFrameThread([status] { NodeRewardedVideo::isReady = status == 1; });
    });
    NativeCallbacks::registerHandler(kJavaGameClass, "notifyItemBought", [](int k) {
        onFrameThread([k] { LayerStoreCoins::markBought(k, true); });
    });
    // The offerwall and the host's own advertisement are not used by the game.
    NativeCallbacks::registerHandler(kJavaGameClass, "sendOfferwallStatus", [](int) {});
    NativeCallbacks::registerHandler(kJavaGameClass, "notifyShowOurBigAd", [](int) {});
}
