/*
 * Exercises the free helper functions that place slots, bend flight paths, build animations and
 * start delayed work on nodes. The first two groups are pure arithmetic and need no scene; the
 * rest attach nodes to the fixture's scene and step it with frames(), where 60 frames make one
 * second. Those tests look one frame before and one frame after the expected moment, so they pin
 * the timing exactly. Several also pass null or missing input and check that nothing is created or
 * run.
 */
#include "ui/NodeHelpers.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/scene/CSLoader.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/AnimationCache.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "tests/ui/GameUiFixture.h"

namespace {

using engine::Vec2;

// Adds a way to get a fresh parent in the running scene, so that child counts start at zero and
// actions really advance.
class NodeHelpersTest : public GameUiFixture {
protected:
    engine::Node* stage() {
        engine::Node* node = engine::Node::create();
        scene_->addChild(node);
        return node;
    }
};

// The offsets are exact whole numbers and only x moves. Odd spacings pin the rounding: two slots
// at 101 stand at -50 and 50, which is 100 apart, while four start at -151 and keep steps of 101.
// A negative spacing lays the row out from right to left.
TEST(SlotPositionTest, RowsAroundTheCentre) {
    struct Case {
        int count;
        int spacing;
        std::vector<float> offsets;
    };
    const Case cases[] = {
        {1, 100, {0}},
        {2, 100, {-50, 50}},
        {3, 100, {-100, 0, 100}},
        {4, 100, {-150, -50, 50, 150}},
        {5, 100, {-200, -100, 0, 100, 200}},
        {2, 101, {-50, 50}},
        {4, 101, {-151, -50, 51, 152}},
        // Halves of negative odd numbers truncate toward zero (-505 / 2 is -252).
        {5, -101, {201, 100, -1, -102, -203}},
    };
    const Vec2 centre(640, 360);
    for (const Case& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            const Vec2 p = slotPosition(centre, i, c.count, c.spacing);
            EXPECT_EQ(p, Vec2(640 + c.offsets[i], 360))
                << "slot " << i << " of " << c.count << " at " << c.spacing;
        }
    }
}

TEST(ControlPointTest, OutToEitherSideOfTheFlight) {
    // The points come from float arithmetic, so they are compared by distance rather than for
    // equality.
    const auto near = [](Vec2 a, Vec2 b) { return a.distance(b) < 1e-3f; };
    // The third argument is the sideways share and the fourth the share along the flight, both
    // multiplied by its length. Here 0.5 of 100 gives 50 each way, and right of a flight along +x
    // is -y.
    EXPECT_PRED2(near, controlPointRight({0, 0}, {100, 0}, 0.5f, 0.5f), Vec2(50, -50));
    EXPECT_PRED2(near, controlPointLeft({0, 0}, {100, 0}, 0.5f, 0.5f), Vec2(50, 50));
    // Flying up, right is +x.
    EXPECT_PRED2(near, controlPointRight({10, 10}, {10, 110}, 0.25f, 0.2f), Vec2(35, 30));
    // The length is 100: 0.25 moves the point 25 to the side, from x 10 to -15, and 0.2 moves it
    // 20 along, from y 10 to 30.
    EXPECT_PRED2(near, controlPointLeft({10, 10}, {10, 110}, 0.25f, 0.2f), Vec2(-15, 30));
    // Diagonal: the offset is side × length, square to the flight.
    EXPECT_PRED2(near, controlPointRight({0, 0}, {30, 40}, 0.2f, 0), Vec2(8, -6));
    // A flight of no length has no direction; the result must be the start point and not a NaN
    // from dividing by zero.
    EXPECT_PRED2(near, controlPointLeft({5, 5}, {5, 5}, 0.5f, 0.5f), Vec2(5, 5));
}

// The start is a zero-based offset into file names numbered from 1, so start 2 of 4 begins with
// spin3.png. It wraps in both directions: 6 gives the same order as 2, and -1 begins with the last
// frame.
TEST_F(NodeHelpersTest, AnimationFramesStartPartWayAndWrap) {
    auto* sprites = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> spin;
    for (int k = 1; k <= 4; ++k) {
        auto* frame = engine::SpriteFrame::create(nullptr, engine::Rect(0, 0, 8, 8), false, Vec2(),
                                                  engine::Size(8, 8));
        sprites->addSpriteFrame(frame, "spin" + std::to_string(k) + ".png");
        spin.push_back(frame);
    }
    // Reduces an animation to its sprite frame pointers, so that the order can be compared with
    // the very objects put in the cache.
    const auto order = [](const engine::Animation* animation) {
        std::vector<engine::SpriteFrame*> frames;
        for (const auto& f : animation->getFrames()) {
            frames.push_back(f->getSpriteFrame());
        }
        return frames;
    };
    struct Case {
        int start;
        std::vector<int> numbers;
    };
    for (const Case& c : {Case{0, {1, 2, 3, 4}}, Case{2, {3, 4, 1, 2}}, Case{6, {3, 4, 1, 2}},
                          Case{-1, {4, 1, 2, 3}}}) {
        engine::Animation* animation = addAnimation("spin", 4, 0.05f, "spin_anim", c.start);
        ASSERT_NE(animation, nullptr);
        std::vector<engine::SpriteFrame*> expected;
        for (int k : c.numbers) {
            expected.push_back(spin[k - 1]);
        }
        EXPECT_EQ(order(animation), expected) << "start " << c.start;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.05f);
        EXPECT_EQ(animation->getLoops(), 1u);
        // All cases use the same cache name, so this also shows that a later call replaces the
        // animation stored by an earlier one.
        EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("spin_anim"), animation);
    }

    // A missing frame is reported and left out; no frames at all stores nothing.
    engine::Animation* three = addAnimation("spin", 5, 0.1f, "spin5", 0);
    // Five frames are asked for but only four exist, so the animation is still built from those
    // four.
    EXPECT_EQ(three->getFrames().size(), 4u);
    EXPECT_EQ(logsContaining("spin5.png"), 1u);
    EXPECT_EQ(addAnimation("spin", 0, 0.1f, "none", 0), nullptr);
    EXPECT_EQ(addAnimation(nullptr, 4, 0.1f, "none", 0), nullptr);
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("none"), nullptr);
}

TEST_F(NodeHelpersTest, DelayedWorkRunsOnAHelperOfItsOwn) {
    engine::Node* parent = stage();
    int calls = 0;
    // Half a second is 30 frames: the call must not have come after 29 and must come on the next.
    runAfterDelay(parent, engine::CallFunc::create([&] { ++calls; }), 0.5f);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    engine::Node* helper = parent->getChildren()[0];
    // The helper leaves its parent once the work is done. Without this extra reference the
    // getParent check below could read a freed node; the release after it balances the count.
    helper->retain();

    // The parent's own actions stop; the delayed work does not.
    parent->runAction(engine::DelayTime::create(10));
    // This would cancel the delayed call too if it ran as an action of the parent itself.
    stopActions(parent);
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);

    frames(29);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parent->getChildrenCount(), 0u) << "the helper stays";
    EXPECT_EQ(helper->getParent(), nullptr);
    helper->release();

    // Removed with its parent before the time comes, it never runs.
    engine::Node* gone = stage();
    runAfterDelay(gone, engine::CallFunc::create([&] { ++calls; }), 0.1f);
    gone->removeFromParent();
    // The delay of 0.1 seconds is 6 frames, so 20 are well past the time at which the call would
    // have come.
    frames(20);
    EXPECT_EQ(calls, 1);

    // With no parent or no action there is nothing to run. The two calls account for the two log
    // lines expected below, so the earlier part of the test must have logged nothing.
    runAfterDelay(nullptr, engine::CallFunc::create([&] { ++calls; }), 0.1f);
    runAfterDelay(parent, nullptr, 0.1f);
    frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(logs_.size(), 2u);
}

TEST_F(NodeHelpersTest, TimelineLoopStartsAfterItsOffset) {
    write("loop.csb", R"({"version": 1, "root": {"type": "Node"}, "timeline": {"duration": 60}})");
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* node = engine::CSLoader::createNode("loop.csb", timeline);
    ASSERT_NE(timeline, nullptr);
    scene_->addChild(node);
    node->runAction(timeline);

    // The wait is the start frame minus the offset, 30 - 10 = 20 frames, after which frames 30 to
    // 60 loop.
    playTimelineAfter(node, timeline, 30, 60, 10); // after 20 frames
    frames(19);
    EXPECT_FALSE(timeline->isPlaying());
    frames(1);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 30);
    EXPECT_EQ(timeline->getEndFrame(), 60);
    EXPECT_TRUE(timeline->isLooping());

    // A timeline that runs nowhere yet is run on the node; missing parts do nothing.
    engine::ActionTimeline* idle = nullptr;
    engine::Node* other = engine::CSLoader::createNode("loop.csb", idle);
    scene_->addChild(other);
    // Here the difference is 5 - 40 = -35, and a negative wait counts as none.
    playTimelineAfter(other, idle, 5, 20, 40); // offset past the start: at once
    frames(1);
    // Nobody called runAction for this timeline, so its target shows that the helper did.
    EXPECT_EQ(idle->getTarget(), other);
    EXPECT_TRUE(idle->isPlaying());
    // Nothing is asserted after these two calls; the test is that they and the next frame get
    // through with a null node or timeline.
    playTimelineAfter(nullptr, idle, 0, 10, 0);
    playTimelineAfter(other, nullptr, 0, 10, 0);
    frames(1);
}

TEST_F(NodeHelpersTest, ParticlesRemoveThemselvesWhenFinished) {
    write("fx/burst.json", R"({"duration": 0.5})");
    engine::Node* parent = stage();
    engine::ParticleSystem* burst =
        addParticle(parent, "fx/burst.json", Vec2(12, 34), Vec2(0, 1), 1.5f);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getParent(), parent);
    EXPECT_EQ(burst->getPosition(), Vec2(12, 34));
    EXPECT_EQ(burst->getAnchorPoint(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(burst->getScale(), 1.5f);
    // The file's duration of 0.5 seconds is 30 frames, so the system is still attached after 29
    // and gone after one more.
    frames(29);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    frames(1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    // A missing file finishes at once; no parent gives nothing.
    addParticle(parent, "fx/none.json", Vec2(), Vec2(), 1);
    frames(1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(addParticle(nullptr, "fx/burst.json", Vec2(), Vec2(), 1), nullptr);
}

} // namespace
