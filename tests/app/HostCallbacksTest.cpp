/*
 * Checks that calls arriving from the Java side wait until a director frame applies them, and that
 * no purchase is lost when they come from another thread. The tests invoke the callbacks by name
 * as the host would, then step frames by hand and read the store counters and video flags they
 * change. The last test exercises the store counter by itself.
 */
#include "app/HostCallbacks.h"
#include "app/JavaBridge.h"
#include "economy/LayerStoreCoins.h"
#include "economy/NodeRewardedVideo.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/NativeCallbacks.h"
#include "engine/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class HostCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::openInMemory();
        registerHostCallbacks();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frame();
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        engine::NativeCallbacks::clear();
        engine::SettingsStore::close();
        // These flags are static and would carry over into the next test.
        NodeRewardedVideo::isReady = false;
        NodeRewardedVideo::isWatchFinish = false;
    }
    static void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }
    static void call(const char* method, int arg) {
        engine::NativeCallbacks::invoke(kJavaGameClass, method, arg);
    }
};

TEST_F(HostCallbacksTest, CallbacksTakeEffectOnTheNextFrame) {
    call("notifyItemBought", 5);
    call("notifyItemBought", 5);
    call("sendVideoStatus", 1);
    // The argument 0 still sets the finished flag: the call itself is the signal.
    call("sendVideoWatched", 0);
    EXPECT_EQ(LayerStoreCoins::boughtCount(5), 0);
    frame();
    EXPECT_EQ(LayerStoreCoins::boughtCount(5), 2);
    EXPECT_TRUE(NodeRewardedVideo::isReady);
    EXPECT_TRUE(NodeRewardedVideo::isWatchFinish);

    call("sendVideoStatus", 2); // any status but 1 clears the flag
    frame();
    EXPECT_FALSE(NodeRewardedVideo::isReady);
    EXPECT_TRUE(engine::NativeCallbacks::invoke(kJavaGameClass, "sendOfferwallStatus", 1));
    EXPECT_TRUE(engine::NativeCallbacks::invoke(kJavaGameClass, "notifyShowOurBigAd", 1));
}

TEST_F(HostCallbacksTest, PurchasesConfirmedFromTheHostThreadAreNeverLost) {
    constexpr int kPurchases = 2000;
    std::atomic<bool> done{false};
    std::thread hostThread([&] {
        for (int i = 0; i < kPurchases; ++i) {
            call("notifyItemBought", 12);
        }
        done = true;
    });
    // The frame thread keeps running and crediting meanwhile.
    int credited = 0;
    while (!done) {
        frame();
        // At most one purchase is credited per frame, so a backlog can build up in the counter.
        if (LayerStoreCoins::isBought(12)) {
            LayerStoreCoins::markBought(12, false);
            ++credited;
        }
    }
    hostThread.join();
    // Calls queued after the loop's last frame are applied here; with 1990 credited, the counter
    // has to hold the other 10.
    frame();
    EXPECT_EQ(credited + LayerStoreCoins::boughtCount(12), kPurchases);
}

TEST(StoreCounter, TakingNeverGoesBelowZero) {
    engine::SettingsStore::openInMemory();
    // Taking from an empty counter leaves 0 rather than -1, so the single add below is enough to
    // make the item bought.
    LayerStoreCoins::markBought(3, false);
    EXPECT_EQ(LayerStoreCoins::boughtCount(3), 0);
    LayerStoreCoins::markBought(3, true);
    EXPECT_TRUE(LayerStoreCoins::isBought(3));
    engine::SettingsStore::close();
}

} // namespace
