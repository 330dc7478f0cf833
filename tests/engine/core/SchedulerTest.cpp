/*
 * Drives the Director by hand in fixed steps of 1/60 s and counts how often scheduled callbacks
 * run, so times in seconds become exact frame numbers. Each test runs its own scene and the
 * fixture then destroys the Director, so no schedule reaches the next test. The callbacks capture
 * test locals by reference, so no frame may run once a test body has returned.
 */
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void TearDown() override { Director::destroyInstance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }
};

TEST_F(SchedulerTest, IntervalCountsWholeFramesFromTheFrameItWasSet) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    frames(1);
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, 1.0f, "tick");
    // At 60 frames to the second, the calls fall on frames 60 and 120 after scheduling; the frame
    // run earlier does not count.
    frames(59);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(60);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, OnceAfterDelayFiresOnceAndStops) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    frames(1);
    int calls = 0;
    scene->scheduleOnce([&](float) { ++calls; }, 1.0f / 3.0f, "once");
    // A delay of 1/3 s is 20 frames, so 19 must still be silent.
    frames(19);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(100);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scene->isScheduled("once"));
}

TEST_F(SchedulerTest, RepeatCountsCallsAfterTheFirst) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    frames(1);
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, 0.5f, 2, 0.0f, "rep");
    // These 10 s have room for 20 calls at 0.5 s, but a repeat of 2 allows the first call plus two
    // more.
    frames(600);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, PostedFunctionsRunAtTheStartOfTheNextFrame) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    std::vector<int> order;
    Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [&] { order.push_back(1); });
    Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(SchedulerTest, SchedulesOfANodeOffTheSceneWaitUntilItEnters) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    frames(1);
    RefPtr<Node> node = Node::create(); // held across frames, as a layer would hold it
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.0f, "every");
    frames(5);
    EXPECT_EQ(calls, 0);
    scene->addChild(node.get());
    // The five frames spent off the scene are not made up: an interval of 0 gives one call per
    // frame from here.
    frames(5);
    EXPECT_EQ(calls, 5);
    node->removeFromParent();
    frames(5);
    EXPECT_EQ(calls, 5);
}

} // namespace
