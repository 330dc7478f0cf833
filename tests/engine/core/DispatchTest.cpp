/*
 * Sends touches, keys and notifications into the dispatchers and checks who hears them and in what
 * order. The touch tests collect names in heard, through listeners tied to nodes or to fixed
 * priorities, and the order of the entries is the result. SetUp brings a scene up and runs one
 * frame first, because a listener tied to a node hears nothing while that node is off the scene.
 * Several tests change nodes, listeners or observers, or send new touches, from inside a callback,
 * so the dispatchers have to cope with changes in the middle of a round.
 */
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        // The Director has to take the scene before the first frame, since the fixture holds just
        // a plain pointer to it.
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(1.0f / 60);
    }
    void TearDown() override {
        // Observers capture locals of the test by reference, so none may be left when a later test
        // posts.
        NotificationCenter::getInstance()->removeEverything();
        Director::destroyInstance();
    }
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A node that claims every touch and records its name.
    Node* listeningNode(const std::string& name, int z, bool swallow,
                        std::function<void()> onEnded = {}) {
        Node* node = Node::create();
        node->setName(name);
        scene->addChild(node, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name is captured by value, because the parameter is gone by the time a touch
        // arrives. Returning true claims the touch, which is what brings the matching end to this
        // listener.
        l->onTouchBegan = [this, name](Touch*, Event*) {
            heard.push_back(name);
            return true;
        };
        l->onTouchEnded = [this, name, onEnded](Touch*, Event*) {
            heard.push_back(name + ".end");
            // The default onEnded is empty, and calling an empty std::function would throw.
            if (onEnded) {
                onEnded();
            }
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return node;
    }

    Scene* scene = nullptr;
    std::vector<std::string> heard;
};

TEST_F(DispatchTest, FrontMostHearsFirstAndSwallowingStopsTheRest) {
    listeningNode("back", 0, false);
    listeningNode("front", 5, false);
    // Added last but heard second, so the order comes from z and not from registration. It
    // swallows the touch, so "back" at z 0 hears neither the beginning nor the end.
    listeningNode("middle", 2, true);
    dispatcher()->dispatchTouchBegan(0, Vec2(1, 1));
    dispatcher()->dispatchTouchEnded(0, Vec2(1, 1));
    EXPECT_EQ(heard, (std::vector<std::string>{"front", "middle", "front.end", "middle.end"}));
}

TEST_F(DispatchTest, FixedPrioritiesSurroundTheSceneGraph) {
    listeningNode("graph", 0, false);
    // The positive priority is added first, so the expected order cannot come from registration:
    // negative ones run before the scene graph, positive ones after it.
    for (int priority : {5, -5}) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, priority](Touch*, Event*) {
            heard.push_back(std::to_string(priority));
            // Returning false leaves the touch unclaimed, so it travels on. "graph" does claim it
            // but does not swallow, which lets 5 hear it as well.
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
    }
    dispatcher()->dispatchTouchBegan(0, Vec2(1, 1));
    EXPECT_EQ(heard, (std::vector<std::string>{"-5", "graph", "5"}));
}

TEST_F(DispatchTest, ANodeRemovedInItsOwnCallbackSurvivesTheCallback) {
    // Declared before the lambda, which captures it by reference and runs only once a touch ends,
    // when the pointer has long been set.
    Node* node = nullptr;
    node = listeningNode("self", 0, true, [&] {
        node->removeFromParent();
        // Still usable here: the dispatcher holds it until the handler returns.
        heard.push_back(node->getName() + ".after");
    });
    // Without this frame the autorelease pool would still hold the node, and the test would pass
    // even if the dispatcher kept no reference.
    Director::getInstance()->mainLoop(1.0f / 60); // the node now lives only in the scene
    dispatcher()->dispatchTouchBegan(0, Vec2(1, 1));
    dispatcher()->dispatchTouchEnded(0, Vec2(1, 1));
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "self.end", "self.after"}));
    EXPECT_EQ(scene->getChildByName("self"), nullptr);
}

TEST_F(DispatchTest, InjectedTouchesFromAHandlerReachTheListenersBehind) {
    listeningNode("target", 0, true);
    auto* guide = EventListenerTouchOneByOne::create();
    guide->setSwallowTouches(true);
    guide->onTouchBegan = [this](Touch* t, Event*) {
        // Touch 1 starts inside the handler for touch 0 and meets the guide first again. Without
        // this check the guide would inject once more on every call, without end.
        if (t->getId() != 0) {
            return false; // injected touches pass through the guide
        }
        heard.push_back("guide");
        dispatcher()->dispatchTouchBegan(1, t->getLocation());
        dispatcher()->dispatchTouchEnded(1, t->getLocation());
        // Claiming touch 0 swallows it, so the target hears the injected touch and not the
        // original.
        return true;
    };
    dispatcher()->addEventListenerWithFixedPriority(guide, -1);
    dispatcher()->dispatchTouchBegan(0, Vec2(1, 1));
    dispatcher()->dispatchTouchEnded(0, Vec2(1, 1));
    // The end of touch 0 adds nothing: the guide claimed it but has no onTouchEnded handler, and
    // the dispatcher has to accept that.
    EXPECT_EQ(heard, (std::vector<std::string>{"guide", "target", "target.end"}));
}

TEST_F(DispatchTest, ListenersOfNodesOffTheSceneDoNotHear) {
    Node* node = listeningNode("gone", 0, false);
    // Keeps the node alive after its removal, so the silence below comes from being off the scene
    // and not from being destroyed.
    RefPtr<Node> keep(node);
    node->removeFromParent(false);
    dispatcher()->dispatchTouchBegan(0, Vec2(1, 1));
    EXPECT_TRUE(heard.empty());
}

TEST_F(DispatchTest, ObserversAddedOrRemovedDuringAPost) {
    auto* center = NotificationCenter::getInstance();
    std::vector<std::string> calls;
    // The addresses alone matter: they tell the observers apart, and the values are not read.
    int a = 0, b = 0, c = 0;
    center->addObserver(
        &a,
        [&](Ref*) {
            calls.push_back("a");
            center->removeObserver(&b, "go"); // later in this post
            center->addObserver(
                &c, [&](Ref*) { calls.push_back("c"); }, "go"); // next post only
        },
        "go");
    center->addObserver(
        &b, [&](Ref*) { calls.push_back("b"); }, "go");
    center->postNotification("go");
    // b was registered and still due when a removed it, so a removal counts at once, while the
    // newly added c has to wait.
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    calls.clear();
    center->postNotification("go");
    // The first callback adds c again during this post, and that must not bring a second "c" into
    // it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));

    // An observer removing every observer of its own target while running.
    calls.clear();
    center->addObserver(
        &b,
        [&](Ref*) {
            calls.push_back("b-removes-itself");
            // The callback that is running is among those removed, so the center has to keep it
            // alive until it returns.
            center->removeAllObservers(&b);
        },
        "once");
    center->postNotification("once");
    center->postNotification("once");
    EXPECT_EQ(calls, (std::vector<std::string>{"b-removes-itself"}));
}

TEST_F(DispatchTest, KeyReleaseReachesKeyboardListeners) {
    // Starts at a value that is not sent below, so the first check shows that a press does not
    // reach the release handler.
    int released = -1;
    auto* l = EventListenerKeyboard::create();
    l->onKeyReleased = [&](int code, Event*) { released = code; };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    // The listener has no handler for a press, and the dispatcher has to pass over that.
    dispatcher()->dispatchKeyboardEvent(124, true);
    EXPECT_EQ(released, -1);
    dispatcher()->dispatchKeyboardEvent(124, false);
    EXPECT_EQ(released, 124);
}

} // namespace
