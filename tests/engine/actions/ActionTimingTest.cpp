/*
 * Checks when actions fire, finish and stop, by stepping a scene a counted number of frames and
 * noting the frame on which callbacks run. The early tests deal with time inside composite
 * actions: rounding, leftover time passed on to the next action, repeats without drift, and eases
 * around sequences. The later ones deal with lifetime: nodes removed or destroyed by their own
 * actions, actions stopped halfway, clones, and nodes that leave the scene and return. At the
 * default frame length 60 frames make a second, so half a second is frame 30.
 */
#include "ActionFixture.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <functional>

using namespace engine;
using engine::testing::ActionFixture;

namespace {

class ActionTimingTest : public ActionFixture {
protected:
    // A callback that notes the frame it ran on, counted from the frame the test started.
    CallFunc* mark(std::vector<int>& fired) {
        // Read when mark() is called, so the action should be built on the frame it starts on. The
        // list is captured by reference and has to outlive the action.
        const int base = frame();
        return CallFunc::create([this, &fired, base] { fired.push_back(frame() - base); });
    }
};

TEST_F(ActionTimingTest, AnInstantAfterALeadInFiresOnTheFrameItsTimeIsReached) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> leadIn;
        // The duration in seconds times 60, but at least 1, as even an empty lead-in waits for the
        // first frame.
        int frame;
    };
    // Several lead-ins have durations that floats cannot hold exactly, such as a third or seven
    // times 0.1. The callback must still come on the whole frame, 20 and 42, and not one later.
    const Case cases[] = {
        {"a third of a second", [] { return DelayTime::create(1.0f / 3); }, 20},
        {"half a second", [] { return DelayTime::create(0.5f); }, 30},
        {"nothing", [] { return DelayTime::create(0); }, 1},
        {"two quarters",
         [] { return Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.25f)); }, 30},
        {"tenths summed", [] { return Repeat::create(DelayTime::create(0.1f), 7); }, 42},
        {"the longer of a spawn",
         [] { return Spawn::create(DelayTime::create(0.25f), DelayTime::create(0.5f)); }, 30},
        {"an eased move",
         [] {
             // An ease reshapes the progress but not the length: 0.75 s remains 45 frames.
             return EaseSineInOut::create(MoveBy::create(0.75f, {1, 0}));
         },
         45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> fired;
        Node* node = addNode();
        node->runAction(Sequence::create(c.leadIn(), mark(fired)));
        // The extra 30 frames would show a second firing; comparing the whole list checks the
        // frame and the count together.
        frames(c.frame + 30);
        EXPECT_EQ(fired, std::vector<int>{c.frame});
        node->removeFromParent();
    }
}

TEST_F(ActionTimingTest, FrameTimesThatRoundDownStillFinishOnTheirFrame) {
    // 0.9f is a little under 0.9 while 2.7f is a little over 2.7: three frames fall short of
    // the duration by rounding alone.
    std::vector<int> fired;
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(2.7f, {30, 0}), mark(fired)));
    // The second argument is the frame length in seconds.
    frames(3, 0.9f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(fired, std::vector<int>{3});
}

TEST_F(ActionTimingTest, InstantsDueTogetherRunInOrderOnOneFrame) {
    std::vector<int> order;
    Node* node = addNode();
    // The null in the middle is skipped and does not end the list, so the third callback still has
    // to run. The zero delay uses up no frame either.
    node->runAction(Sequence::create(CallFunc::create([&] { order.push_back(1); }),
                                     CallFunc::create([&] { order.push_back(2); }),
                                     DelayTime::create(0), nullptr,
                                     CallFunc::create([&] { order.push_back(3); })));
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, TheRestOfAFrameGoesToTheNextActionOfASequence) {
    Node* node = addNode();
    // At 0.1 s frames the move ends 0.05 s into the second frame; the rise gets those 0.05 s.
    node->runAction(Sequence::create(MoveTo::create(0.15f, {150, 0}), MoveBy::create(1, {0, 100})));
    frames(2, 0.1f);
    // The move must land on 150 exactly and not overshoot with the leftover time. That time is a
    // twentieth of the one-second rise, so y is 100 * 0.05 = 5.
    EXPECT_FLOAT_EQ(node->getPositionX(), 150);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-3);
}

TEST_F(ActionTimingTest, EachActionOfASequenceStartsFromWhereThePreviousLeftTheNode) {
    Node* node = addNode();
    node->runAction(
        Sequence::create(MoveBy::create(0.5f, {100, 0}), MoveTo::create(0.5f, {100, 100})));
    // Thirty frames for the first move and 15 for half of the second. Had the MoveTo taken its
    // start when the sequence began, at x = 0, x would now be 50 instead of 100.
    frames(45);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
}

TEST_F(ActionTimingTest, RepeatHandsLeftoverTimeToTheNextRound) {
    Node* node = addNode();
    // Two frames of 0.1 s are one round of 0.15 s plus 0.05 s, a third of the next, so x is 10 +
    // 3.33.
    node->runAction(Repeat::create(MoveBy::create(0.15f, {10, 0}), 3));
    frames(2, 0.1f); // one round and a third
    EXPECT_NEAR(node->getPositionX(), 10 + 10.0f / 3, 1e-3);
    // Five frames make 0.5 s against a total of 0.45 s; the surplus must not begin a fourth round.
    frames(3, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatedCallbacksFireOnWholeFramesAndStop) {
    std::vector<int> fired;
    Node* node = addNode();
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.25f), mark(fired)), 3));
    // A round is 15 frames, so the last callback is due on frame 45 and the action must still be
    // running on 44.
    frames(44);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(100);
    EXPECT_EQ(fired, (std::vector<int>{15, 30, 45}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatForeverKeepsToWholeFramesOverManyRounds) {
    std::vector<int> fired;
    Node* node = addNode();
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), mark(fired))));
    // 6000 frames at 30 a round make 200 rounds. An error carried from round to round would in
    // time push a callback onto a neighboring frame.
    frames(6000);
    ASSERT_EQ(fired.size(), 200u);
    for (std::size_t i = 0; i < fired.size(); ++i) {
        // Stops at the first round that is off, as one slip would shift those after it too.
        ASSERT_EQ(fired[i], 30 * static_cast<int>(i + 1)) << "round " << i;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// An instant uses up no time, so repeating it until the frame's time is spent would never end; one
// run a frame is the rule.
TEST_F(ActionTimingTest, RepeatForeverOfAnInstantRunsOncePerFrame) {
    int calls = 0;
    Node* node = addNode();
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTimingTest, SpawnRunsSideBySideForItsLongestAction) {
    std::vector<int> fired;
    Node* node = addNode();
    // The duration is that of the longest child, 1 s. At frame 30 the shorter move and the
    // callback are finished while x is only halfway.
    Spawn* spawn = Spawn::create(MoveBy::create(1, {100, 0}), MoveBy::create(0.5f, {0, 100}),
                                 Sequence::create(DelayTime::create(0.5f), mark(fired)));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
    EXPECT_EQ(fired, std::vector<int>{30});
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// EaseBackOut runs past 1 and comes back before it ends, so the sequence is driven beyond its end
// and then backwards. Both moves must still land on their ends and the callback must fire once.
// The frame it fires on is left open.
TEST_F(ActionTimingTest, AnEaseAroundASequenceStillFinishesEveryChild) {
    std::vector<int> fired;
    Node* node = addNode();
    node->runAction(EaseBackOut::create(Sequence::create(
        MoveBy::create(0.5f, {50, 0}), MoveBy::create(0.5f, {0, 50}), mark(fired))));
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
    ASSERT_EQ(fired.size(), 1u);
}

TEST_F(ActionTimingTest, RemoveSelfInASequenceLetsTheNodeGoSafely) {
    struct Tracked : Node {
        bool* gone = nullptr;
        // Writes through the pointer, so it has to be set before the node can die, and the flag
        // has to outlive the node.
        ~Tracked() override { *gone = true; }
    };
    bool gone = false;
    auto* node = add(engine::create<Tracked>());
    node->gone = &gone;
    // Taken with the node already added, so its removal shows as one fewer.
    const std::size_t children = scene_->getChildrenCount();
    // Starts as the scene so that a null afterwards proves the callback ran and found the node
    // detached.
    Node* parentAtCallback = scene_;
    bool late = false;
    node->runAction(
        Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(),
                         CallFuncN::create([&](Node* n) { parentAtCallback = n->getParent(); }),
                         DelayTime::create(0.5f), CallFunc::create([&] { late = true; })));
    // One frame short of the half second, when nothing may have happened yet.
    frames(29);
    EXPECT_EQ(scene_->getChildrenCount(), children);
    EXPECT_FALSE(gone);
    frames(1);
    // The same-frame callback still ran on the live, detached node; the rest of the
    // sequence was stopped with the node.
    EXPECT_EQ(parentAtCallback, nullptr);
    EXPECT_EQ(scene_->getChildrenCount(), children - 1);
    EXPECT_TRUE(gone);
    // Twice the second delay, so a sequence that had survived its node would have set the flag by
    // now.
    frames(60);
    EXPECT_FALSE(late);
    EXPECT_EQ(Director::getInstance()->getActionManager()->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ReleasingAStoppedActionThatHoldsTheLastReferenceToANodeIsSafe) {
    // The holder's callback keeps the only reference to a node with an action of its own
    // (off the scene, so paused). When the holder stops, tidying the table of actions
    // releases that node, whose destructor takes its own actions out of the same table.
    Node* holder = add(Node::create());
    RefPtr<Node> held(Node::create());
    // The callback copies the reference and so owns the node. Its 100 s delay is far beyond the 60
    // frames run here, so the callback never fires and just keeps the node alive.
    holder->runAction(Sequence::create(DelayTime::create(100.0f),
                                       CallFunc::create([keep = held] { keep->setTag(1); })));
    held->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    // A bystander whose move must go on undisturbed while entries are taken out of the table.
    Node* late = add(Node::create());
    late->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    Node* trigger = add(Node::create());
    // The holder is removed from inside another action's callback, while the actions are being
    // stepped.
    trigger->runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([holder] { holder->removeFromParent(); })));
    // From here the callback's copy is the last reference; without this line the local one would
    // keep the node alive through the removal.
    held = nullptr;
    frames(60);
    // 60 units in one second, so a skipped frame would leave it about a unit short.
    EXPECT_NEAR(late->getPositionX(), 60.0f, 0.01f);
    EXPECT_EQ(Director::getInstance()->getActionManager()->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, StoppedActionsLeaveTheNodeWhereTheyStopped) {
    Node* byAction = addNode();
    Node* byTag = addNode();
    Node* byCleanup = addNode();
    // The two moves use separate axes, so x shows where the stopped one halted and y shows that
    // the other went on.
    Action* move = byAction->runAction(MoveBy::create(1, {60, 0}));
    byAction->runAction(MoveBy::create(1, {0, 60}));
    Action* tagged = byTag->runAction(MoveBy::create(1, {60, 0}));
    tagged->setTag(7);
    byTag->runAction(MoveBy::create(1, {0, 60}));
    byCleanup->runAction(MoveBy::create(1, {60, 60}));
    // Keeps the node alive between its removal and its return to the scene.
    RefPtr<Node> keep = byCleanup;
    frames(30);
    byAction->stopAction(move);
    byTag->stopActionByTag(7);
    // Passing true stops the actions for good, so adding the node back must not resume them.
    // Passing false merely pauses them, as a later test shows.
    byCleanup->removeFromParent(true);
    scene_->addChild(byCleanup);
    frames(30);
    EXPECT_NEAR(byAction->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(byAction->getPositionY(), 60, 1e-3);
    EXPECT_NEAR(byTag->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(byTag->getPositionY(), 60, 1e-3);
    EXPECT_NEAR(byCleanup->getPositionX(), 30, 1e-3);
    // Stopped before a frame has passed. The 120 frames cover its whole two seconds, so the
    // waiting move would show if it had survived.
    byAction->runAction(Sequence::create(DelayTime::create(1), MoveBy::create(1, {1, 1})));
    byAction->stopAllActions();
    frames(120);
    EXPECT_NEAR(byAction->getPositionX(), 30, 1e-3);
}

TEST_F(ActionTimingTest, ACloneStartsAfreshOnItsOwnNode) {
    int calls = 0;
    Node* first = addNode();
    Node* second = addNode();
    // A different start height shows that the clone moves from its own node's place and not from
    // the original's.
    second->setPosition(0, 100);
    Action* original = first->runAction(
        Sequence::create(MoveBy::create(1, {60, 0}), CallFunc::create([&] { ++calls; })));
    frames(30);
    // Cloned halfway through, yet the clone begins at zero: 30 frames later the original is at 60
    // and the clone at 30.
    second->runAction(original->clone());
    frames(30);
    EXPECT_NEAR(first->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(second->getPositionX(), 30, 1e-3);
    EXPECT_EQ(calls, 1);
    frames(30);
    EXPECT_NEAR(second->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(second->getPositionY(), 100, 1e-3);
    // The clone carries the callback too, so the shared counter goes up once for each of them.
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTimingTest, ANodeOffTheSceneDoesNotAdvance) {
    // Held here because no parent owns the node while it is off the scene.
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(1, {60, 0}));
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    scene_->addChild(node.get());
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    node->removeFromParent(false); // paused, not stopped
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    scene_->addChild(node.get());
    // Only the frames on the scene count: 30 before the break and 29 after make 59, so one is left
    // to run.
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

} // namespace
