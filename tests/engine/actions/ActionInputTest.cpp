/*
 * Feeds the action factories invalid, null and empty input and runs whatever they return on a
 * plain node. Each table row states whether an action comes back and how many warnings or errors
 * creating and running it may log in total. The fixture collects those lines, and the loop clears
 * them between rows.
 */
#include "ActionFixture.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Animation.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace engine;
using engine::testing::ActionFixture;

namespace {

class ActionInputTest : public ActionFixture {};

// Bad arguments give one log line and either no action or one that runs harmlessly.
TEST_F(ActionInputTest, BadArgumentsAreLoggedOnceAndNeverCrash) {
    struct Case {
        const char* name;
        // A function instead of a ready action, so that the factory runs inside the loop after the
        // log was cleared. Actions built with the table would log too early and their lines would
        // be lost.
        std::function<Action*()> make;
        bool made;
        std::size_t lines;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"negative duration",
         [] {
             return MoveTo::create(-1, {5, 5});
         },
         true, 1},
        {"duration not a number",
         [nan] {
             return MoveTo::create(nan, {5, 5});
         },
         true, 1},
        {"repeat of nothing", [] { return Repeat::create(nullptr, 3); }, false, 1},
        {"repeat forever of nothing", [] { return RepeatForever::create(nullptr); }, false, 1},
        {"ease of nothing", [] { return EaseSineIn::create(nullptr); }, false, 1},
        {"ease rate zero",
         [] {
             return EaseOut::create(MoveBy::create(1, {1, 0}), 0);
         },
         true, 1},
        {"negative jumps",
         [] {
             return JumpBy::create(1, {10, 0}, 5, -2);
         },
         true, 1},
        {"callback of nothing", [] { return CallFunc::create(nullptr); }, true, 1},
        {"animation of nothing", [] { return Animate::create(nullptr); }, false, 1},
        {"animate on a plain node",
         [] { return Animate::create(Animation::createWithSpriteFrames({}, 0.1f)); }, true, 1},
        {"progress on a plain node", [] { return ProgressTo::create(1, 50); }, true, 1},
        {"null entries are skipped quietly",
         [] {
             return Sequence::create(nullptr, MoveBy::create(1, {1, 0}), nullptr);
         },
         true, 0},
        {"empty containers are quiet no-ops",
         [] { return Spawn::create(Sequence::create({}), Repeat::create(Spawn::create({}), 0)); },
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logged_.clear();
        Node* node = addNode();
        Action* action = c.make();
        EXPECT_EQ(action != nullptr, c.made);
        // Also called with null when the factory refused, so a caller that does not check the
        // result is covered, and this must not add a second line.
        node->runAction(action);
        // 70 frames of 1/60 s are about 1.17 s, longer than the 1 s actions in the table, so a
        // valid one has time to end and any action left over is an error.
        frames(70);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(logged_.size(), c.lines);
        // Each row gets a node of its own, so a failing row cannot leave actions behind for the
        // next.
        node->removeFromParent();
    }
}

TEST_F(ActionInputTest, AZeroLengthDurationFinishesOnTheFirstFrame) {
    Node* node = addNode();
    node->runAction(MoveTo::create(-1, {5, 5}));
    // The duration of -1 is treated as 0, so a single frame must both reach the target and remove
    // the action.
    frames(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

} // namespace
