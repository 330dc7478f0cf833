/*
 * Runs the Director by hand, one mainLoop call of 1/60 s per frame, and checks scene changes,
 * pausing and what an observer is told; the Node tests cover child order, transforms and opacity.
 * A scene change is asked for between frames, and the tests run at least one frame before they
 * look at its effect. The Director is a singleton shared by the whole process, so every test ends
 * by destroying it, either in TearDown or in its last line.
 */
#include "engine/director/Director.h"
#include "engine/director/DirectorObserver.h"
#include "engine/director/TransitionFade.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Flattens the callbacks into short texts in one list, so a single comparison checks the order
// across scene changes, additions and removals.
struct RecordingObserver : DirectorObserver {
    std::vector<std::string> events;
    void sceneBecameRunning(Scene* scene) override {
        events.push_back("scene " + scene->getName());
    }
    void sceneChildAdded(Scene*, Node* child) override { events.push_back("+" + child->getName()); }
    void sceneChildRemoved(Scene*, Node* child) override {
        events.push_back("-" + child->getName());
    }
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->setObserver(&observer); }
    // The Director holds a pointer to observer, a member of this fixture, so it has to be
    // destroyed before the fixture is.
    void TearDown() override { Director::destroyInstance(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }
    // Hands back a plain pointer. A test that reads the scene after the Director has let it go
    // needs a RefPtr, as the fade test has.
    static Scene* namedScene(const std::string& name) {
        Scene* s = Scene::create();
        s->setName(name);
        return s;
    }
    RecordingObserver observer;
};

TEST_F(DirectorTest, ACoveredSceneIsPausedUntilPoppedBack) {
    Director* d = Director::getInstance();
    Scene* below = namedScene("below");
    d->runWithScene(below);
    frames(1);
    int updates = 0;
    // An interval of zero means one call per frame: three frames give three updates.
    below->schedule([&](float) { ++updates; }, 0.0f, "count");
    frames(3);
    EXPECT_EQ(updates, 3);

    d->pushScene(namedScene("above"));
    frames(10);
    // Still 3 after ten more frames: a covered scene stays on the stack, which keeps the plain
    // pointer valid, but its schedules rest.
    EXPECT_EQ(updates, 3) << "the covered scene kept updating";
    EXPECT_FALSE(below->isRunning());

    d->popScene();
    frames(2);
    // Both frames count, 3 + 2 = 5, so the pop takes effect before the updates of the first frame.
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(d->getRunningScene(), below);
    // Coming back to the scene is reported again, just like its first start.
    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"scene below", "scene above", "scene below"}));
}

TEST_F(DirectorTest, FadeReplaceHandsOverAfterItsDuration) {
    Director* d = Director::getInstance();
    // first is read after the Director has replaced it, so the test keeps its own reference.
    RefPtr<Scene> first = namedScene("first");
    d->runWithScene(first.get());
    frames(1);
    RefPtr<Scene> second = namedScene("second");
    d->replaceScene(TransitionFade::create(0.6f, second.get()));
    frames(1); // the transition starts, and this frame counts towards it
    // Both scenes run for as long as the fade lasts.
    EXPECT_TRUE(second->isRunning());
    EXPECT_TRUE(first->isRunning());
    frames(34);
    // With the starting frame this makes 35 frames, about 0.583 s, so the fade is not over yet.
    EXPECT_NE(d->getRunningScene(), second.get());
    frames(1); // the 36th frame of 1/60 s: 0.6 s
    // Rounding in the float steps must not push the end to a 37th frame.
    EXPECT_EQ(d->getRunningScene(), second.get());
    EXPECT_FALSE(first->isRunning());
    // The transition is a scene for the Director, yet the observer hears of the two real scenes
    // alone.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"scene first", "scene second"}));
}

TEST_F(DirectorTest, NamedChildrenOfTheShownSceneAreReported) {
    Director* d = Director::getInstance();
    Scene* scene = namedScene("s");
    d->runWithScene(scene);
    frames(1);
    Layer* popup = Layer::create();
    scene->addChild(popup, 10, std::string("popup"));
    scene->addChild(Layer::create()); // unnamed: not reported
    // The observer reads the child's name in its callback, so the removal has to be reported while
    // the child is still alive.
    popup->removeFromParent();
    // No frame runs after the changes, so child events are sent at once and not saved up for the
    // next frame.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"scene s", "+popup", "-popup"}));
}

TEST_F(DirectorTest, StoppedLoopRunsNothingUntilStarted) {
    Director* d = Director::getInstance();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    frames(1);
    int updates = 0;
    scene->schedule([&](float) { ++updates; }, 0.0f, "count");
    d->stopAnimation();
    // mainLoop is still called while stopped; it has to return without updating the scene.
    frames(5);
    EXPECT_EQ(updates, 0);
    d->startAnimation();
    frames(1);
    // One update, not six: the skipped frames are not made up for.
    EXPECT_EQ(updates, 1);
}

TEST(NodeTest, ChildrenDrawByZOrderThenArrival) {
    RefPtr<Node> parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    // Lower z comes first, and a stays before c because it arrived earlier at the same z.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, a, c}));
    // The value is the one that a already has, so the call alone moves it behind c.
    a->setLocalZOrder(1); // reordering counts as a new arrival
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a}));
    Director::destroyInstance();
}

TEST(NodeTest, WorldConversionFollowsTheWholeTransform) {
    RefPtr<Node> parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(90); // clockwise
    parent->addChild(child);

    // The child's centre sits at its position in the parent.
    Vec2 centre = child->convertToWorldSpace(Vec2(5, 10));
    // (5, 10) is the anchor of the 10 by 20 child, which the rotation leaves in place: 100 + 2 *
    // 10 = 120 and 50 + 2 * 10 = 70.
    EXPECT_NEAR(centre.x, 120, 1e-3);
    EXPECT_NEAR(centre.y, 70, 1e-3);
    // Its local +x axis points down the screen after a clockwise quarter turn.
    Vec2 right = child->convertToWorldSpace(Vec2(10, 10));
    // The point lies 5 to the right of the centre. The turn makes that 5 down and the parent's
    // scale makes it 10, so x stays 120 and y is 70 - 10 = 60.
    EXPECT_NEAR(right.x, 120, 1e-3);
    EXPECT_NEAR(right.y, 60, 1e-3);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 10, 1e-3);
    Director::destroyInstance();
}

TEST(NodeTest, OpacityCascadesOnlyWhenEnabled) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    // A plain Node does not pass its opacity down by default.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    // Enabling the cascade reaches children that are already there, with no new setOpacity call.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // The two values multiply: 128 * 128 / 255 is 64.25, kept as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    Director::destroyInstance();
}

} // namespace
