/*
 * Runs tables of actions on live nodes, frame by frame, and compares node properties with
 * worked-out values. The first table pairs an action factory with a setup, a probe that reads a
 * property as a list of floats, and the frame on which the end value is due. The second wraps a
 * one-second move in an ease and reads how far it has got at a chosen frame. Both tests run the
 * action beside its clone on a second node, so a kind that copies itself wrongly fails like one
 * that moves wrongly. Nodes are removed after each case.
 */
#include "ActionFixture.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Show.h"
#include "engine/actions/SkewBy.h"
#include "engine/actions/SkewTo.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"
#include "engine/actions/ToggleVisibility.h"

#include <cmath>
#include <functional>

using namespace engine;
using engine::testing::ActionFixture;
using engine::testing::PercentNode;

namespace {

using Probe = std::function<std::vector<float>(Node*)>;

// The probes flatten a property into floats so that a single table and a single comparison serve
// positions, colors, flags and the rest.
std::vector<float> position(Node* n) {
    return {n->getPositionX(), n->getPositionY()};
}
std::vector<float> scale(Node* n) {
    return {n->getScaleX(), n->getScaleY()};
}
std::vector<float> rotation(Node* n) {
    return {n->getRotation()};
}
std::vector<float> rotation3D(Node* n) {
    return {n->getRotation3D().x, n->getRotation3D().y, n->getRotation3D().z};
}
std::vector<float> opacity(Node* n) {
    return {static_cast<float>(n->getOpacity())};
}
std::vector<float> color(Node* n) {
    return {static_cast<float>(n->getColor().r), static_cast<float>(n->getColor().g),
            static_cast<float>(n->getColor().b)};
}
std::vector<float> skew(Node* n) {
    return {n->getSkewX(), n->getSkewY()};
}
// The cast holds because the test that uses the table runs its cases on PercentNode objects; on
// another kind of node it would give null.
std::vector<float> percent(Node* n) {
    return {dynamic_cast<PercentNode*>(n)->getPercent()};
}
std::vector<float> visible(Node* n) {
    return {n->isVisible() ? 1.0f : 0.0f};
}

// Lists of different lengths never match, so a probe and an end value of different shape fail the
// positive checks. A difference of exactly the tolerance still counts as near.
bool near(const std::vector<float>& a, const std::vector<float>& b, float tolerance) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i] - b[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

// Used in failure messages: {30, -15} prints as "{ 30.000000 -15.000000 }".
std::string show(const std::vector<float>& v) {
    std::string s = "{";
    for (float x : v) {
        s += " " + std::to_string(x);
    }
    return s + " }";
}

// A row of the table. The setup must leave the probed value away from the end value, because the
// test first checks that the node is not there already.
struct KindCase {
    const char* name;
    std::function<void(Node*)> setup;
    std::function<Action*()> make;
    int frames; // the frame on which the end value is first reached, at 1/60 s
    Probe probe;
    std::vector<float> end;
    // Zero means no check on the way, since the test counts its frames from 1. A row that sets
    // this must also fill in the value below.
    int midFrame = 0;
    std::vector<float> mid = {};
};

// The setup is called without a check for an empty function, so rows that start from a fresh
// node's defaults need a callable that does nothing.
void none(Node*) {}

// Built on the first call and kept, so the returned reference stays valid. The rows hold factories
// rather than actions, which means an action is made only when its case runs. In the rotation rows
// the midpoint shows the direction taken: 350 to 10 climbs 20 degrees through 360, yet ends at 10
// and not 370. From 725, which is 5 after two turns, the short way to -90 is 95 degrees back, so
// halfway is 725 - 47.5 = 677.5.
const std::vector<KindCase>& kindCases() {
    static const std::vector<KindCase> cases = {
        {"MoveTo",
         [](Node* n) { n->setPosition(10, 10); },
         [] {
             // Halfway from (10, 10) the node has covered half of (90, 40), which puts it at (55,
             // 30).
             return MoveTo::create(1, {100, 50});
         },
         60,
         position,
         {100, 50},
         30,
         {55, 30}},
        {"MoveTo of zero length",
         none,
         [] {
             // No duration still takes a frame: the node must not have moved when the action is
             // handed over, and must be there after the first frame.
             return MoveTo::create(0, {5, 6});
         },
         1,
         position,
         {5, 6}},
        {"MoveBy",
         [](Node* n) { n->setPosition(10, 10); },
         [] {
             // The offset is added to the start: (10, 10) + (30, -20) = (40, -10), with half of it
             // applied at frame 30.
             return MoveBy::create(1, {30, -20});
         },
         60,
         position,
         {40, -10},
         30,
         {25, 0}},
        {"Place",
         none,
         [] {
             return Place::create({5, 6});
         },
         1,
         position,
         {5, 6}},
        {"ScaleTo uniform",
         none,
         [] { return ScaleTo::create(0.5f, 2); },
         30,
         scale,
         {2, 2},
         15,
         {1.5f, 1.5f}},
        {"ScaleTo per axis",
         none,
         [] { return ScaleTo::create(1, 3, 0.5f); },
         60,
         scale,
         {3, 0.5f}},
        {"ScaleBy",
         [](Node* n) { n->setScale(1.5f); },
         [] { return ScaleBy::create(1, 2); },
         60,
         scale,
         {3, 3},
         30,
         {2.25f, 2.25f}},
        {"RotateTo the short way forward",
         [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(1, 10); },
         60,
         rotation,
         {10},
         30,
         {360}},
        {"RotateTo the short way back",
         [](Node* n) { n->setRotation(10); },
         [] { return RotateTo::create(1, 350); },
         60,
         rotation,
         {350},
         30,
         {0}},
        {"RotateTo across several turns",
         [](Node* n) { n->setRotation(725); },
         [] { return RotateTo::create(1, -90); },
         60,
         rotation,
         {-90},
         30,
         {677.5f}},
        {"RotateBy",
         [](Node* n) { n->setRotation(45); },
         [] { return RotateBy::create(1, 270); },
         60,
         rotation,
         {315},
         30,
         {180}},
        {"RotateTo 3D goes the way it is written",
         none,
         [] { return RotateTo::create(1, Vec3(0, 270, 0)); },
         60,
         rotation3D,
         {0, 270, 0},
         30,
         {0, 135, 0}},
        {"RotateBy 3D",
         [](Node* n) {
             // The start differs from zero so that the turn has to be added to it: 5 + 10, 5 + 20
             // and 5 + 30.
             n->setRotation3D({5, 5, 5});
         },
         [] { return RotateBy::create(1, Vec3(10, 20, 30)); },
         60,
         rotation3D,
         {15, 25, 35}},
        {"FadeTo", none, [] { return FadeTo::create(1, 51); }, 60, opacity, {51}, 30, {153}},
        {"FadeOut", none, [] { return FadeOut::create(0.5f); }, 30, opacity, {0}},
        {"FadeIn",
         [](Node* n) { n->setOpacity(0); },
         [] { return FadeIn::create(0.5f); },
         30,
         opacity,
         {255}},
        {"TintTo",
         [](Node* n) { n->setColor(Color3B::black()); },
         [] { return TintTo::create(1, 200, 100, 50); },
         60,
         color,
         {200, 100, 50},
         30,
         {100, 50, 25}},
        {"TintBy stays within a byte",
         [](Node* n) {
             // Blue would reach 250 + 20 = 270 and has to stop at 255 instead of wrapping round to
             // 14. Red and green stay in range at 100 and 250.
             n->setColor({200, 200, 250});
         },
         [] { return TintBy::create(1, -100, 50, 20); },
         60,
         color,
         {100, 250, 255}},
        {"SkewTo", none, [] { return SkewTo::create(1, 30, -15); }, 60, skew, {30, -15}},
        {"SkewBy",
         [](Node* n) { n->setSkewX(5), n->setSkewY(5); },
         [] { return SkewBy::create(1, 10, 20); },
         60,
         skew,
         {15, 25},
         30,
         {10, 15}},
        {"JumpBy top of the first hop",
         none,
         [] {
             // Two hops in 60 frames take 30 frames each, so frame 15 is the top of the first: a
             // quarter of the way along x and the full height of 50.
             return JumpBy::create(1, {100, 0}, 50, 2);
         },
         60,
         position,
         {100, 0},
         15,
         {25, 50}},
        {"JumpBy on the ground between hops",
         none,
         [] {
             // The same jump read at frame 30, where the first hop has landed and the second has
             // not left the ground.
             return JumpBy::create(1, {100, 0}, 50, 2);
         },
         60,
         position,
         {100, 0},
         30,
         {50, 0}},
        {"JumpTo",
         [](Node* n) { n->setPosition(10, 10); },
         [] {
             // Halfway along the straight line from (10, 10) to (40, 20) is (25, 15); the top of
             // the single hop adds 30 to y, giving 45.
             return JumpTo::create(1, {40, 20}, 30, 1);
         },
         60,
         position,
         {40, 20},
         30,
         {25, 45}},
        {"BezierTo",
         none,
         [] {
             // Two control points, then the end. At half time a cubic curve weighs its four points
             // 1/8, 3/8, 3/8 and 1/8, so x is 37.5 + 12.5 = 50 and y is 37.5 + 37.5 = 75.
             return BezierTo::create(1, {0, 100}, {100, 100}, {100, 0});
         },
         60,
         position,
         {100, 0},
         30,
         {50, 75}},
        {"BezierBy",
         [](Node* n) { n->setPosition(10, 10); },
         [] {
             // The same curve with its points taken as offsets from the start, so both expected
             // positions are shifted by (10, 10).
             return BezierBy::create(1, {0, 100}, {100, 100}, {100, 0});
         },
         60,
         position,
         {110, 10},
         30,
         {60, 85}},
        {"ProgressTo",
         [](Node* n) { dynamic_cast<PercentNode*>(n)->setPercent(20); },
         [] { return ProgressTo::create(1, 80); },
         60,
         percent,
         {80},
         30,
         {50}},
        {"ProgressFromTo",
         none,
         [] { return ProgressFromTo::create(1, 10, 90); },
         60,
         percent,
         {90},
         30,
         {50}},
        {"Show",
         [](Node* n) { n->setVisible(false); },
         [] { return Show::create(); },
         1,
         visible,
         {1}},
        {"Hide", none, [] { return Hide::create(); }, 1, visible, {0}},
        {"ToggleVisibility", none, [] { return ToggleVisibility::create(); }, 1, visible, {0}},
        {"CallFuncN gets the node",
         none,
         [] { return CallFuncN::create([](Node* n) { n->setPosition(7, 8); }); },
         1,
         position,
         {7, 8}},
    };
    return cases;
}

class ActionKindsTest : public ActionFixture {};

// Each kind runs twice side by side, once as made and once as a clone, and both must reach
// the end value on exactly the expected frame and stay there.
TEST_F(ActionKindsTest, EachKindReachesItsEndValueOnTheExpectedFrame) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.name);
        // Progress actions need a node with a percentage; the other kinds use what it has as a
        // Node, so one node type does for the whole table.
        Node* original = add(PercentNode::create());
        Node* copy = add(PercentNode::create());
        c.setup(original);
        // The copy needs the same start state, because relative kinds add their change to the node
        // they run on.
        c.setup(copy);
        Action* action = original->runAction(c.make());
        ASSERT_NE(action, nullptr);
        // Cloned after the original was handed to its node but before a frame has passed, so both
        // are due on the same frame.
        copy->runAction(action->clone());
        const int start = frame();
        for (Node* n : {original, copy}) {
            // Without this a row whose start equals its end would pass with an action that does
            // nothing. It also shows that instants wait for a frame and do not act inside
            // runAction.
            EXPECT_FALSE(near(c.probe(n), c.end, 1e-3f)) << "at the end before any frame";
        }
        for (int f = 1; f <= c.frames; ++f) {
            frames(1);
            if (f == c.midFrame) {
                for (Node* n : {original, copy}) {
                    // The tolerance is wider here than at the end, where the value has to be met
                    // more closely.
                    EXPECT_TRUE(near(c.probe(n), c.mid, 1e-2f))
                        << "frame " << f << ": " << show(c.probe(n));
                }
            }
            // For one-frame rows this would be frame 0, which the loop never visits; the check
            // before the loop covers them.
            if (f == c.frames - 1) {
                for (Node* n : {original, copy}) {
                    EXPECT_FALSE(near(c.probe(n), c.end, 1e-3f)) << "at the end a frame early";
                    // The value and the action's life are checked apart, since an action could end
                    // early without having reached its value.
                    EXPECT_EQ(n->getNumberOfRunningActions(), 1u) << "done a frame early";
                }
            }
        }
        for (Node* n : {original, copy}) {
            EXPECT_TRUE(near(c.probe(n), c.end, 1e-3f))
                << "frame " << frame() - start << ": " << show(c.probe(n));
            // The action has to be gone on the very frame that reaches the end value, not on the
            // one after.
            EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        }
        // Ten more frames would show an action that overruns or starts again.
        frames(10);
        EXPECT_TRUE(near(c.probe(original), c.end, 1e-3f)) << "moved after the end";
        original->removeFromParent();
        copy->removeFromParent();
    }
    // Checked once after the loop, so a line logged by any of the cases fails the test.
    EXPECT_TRUE(logged_.empty());
}

// The wrapped move covers 100 units in 60 frames, so a fraction of 0.125 reads as x = 12.5.
struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    // Must not exceed 59, because the test then runs 59 minus this many frames to stop just short
    // of the end.
    int probeFrame;
    float fraction; // expected eased value at the probe frame
};

TEST_F(ActionKindsTest, EasesShapeTheMiddleAndLandExactlyOnTheEnd) {
    // Worked values: a cubic ease in at half time is 0.5 cubed, 0.125. The in-out form at a
    // quarter of the time is half of that, 0.0625, and at three quarters it mirrors to 0.9375.
    // EaseOut takes the rate as a root, so rate 2 at a quarter gives 0.5, and rate 3 at a half
    // gives the cube root of 0.5, 0.7937.
    const EaseCase cases[] = {
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 30, 0.2928932f},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 30, 0.7071068f},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 15,
         0.1464466f},
        {"EaseCubicActionIn", [](ActionInterval* a) { return EaseCubicActionIn::create(a); }, 30,
         0.125f},
        {"EaseCubicActionOut", [](ActionInterval* a) { return EaseCubicActionOut::create(a); }, 30,
         0.875f},
        {"EaseCubicActionInOut first half",
         [](ActionInterval* a) { return EaseCubicActionInOut::create(a); }, 15, 0.0625f},
        {"EaseCubicActionInOut second half",
         [](ActionInterval* a) { return EaseCubicActionInOut::create(a); }, 45, 0.9375f},
        {"EaseQuarticActionIn", [](ActionInterval* a) { return EaseQuarticActionIn::create(a); },
         30, 0.0625f},
        {"EaseBackIn dips below the start", [](ActionInterval* a) { return EaseBackIn::create(a); },
         30, -0.0876975f},
        {"EaseBackOut overshoots the end", [](ActionInterval* a) { return EaseBackOut::create(a); },
         30, 1.0876975f},
        {"EaseOut rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 15, 0.5f},
        {"EaseOut rate 3", [](ActionInterval* a) { return EaseOut::create(a, 3); }, 30, 0.7937005f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* original = addNode();
        Node* copy = addNode();
        Action* ease = original->runAction(c.wrap(MoveBy::create(1, {100, 0})));
        ASSERT_NE(ease, nullptr);
        copy->runAction(ease->clone());
        frames(c.probeFrame);
        // A hundredth of a unit on a 100-unit move allows an error of 0.0001 in the fraction.
        EXPECT_NEAR(original->getPositionX(), 100 * c.fraction, 0.01f);
        EXPECT_NEAR(copy->getPositionX(), 100 * c.fraction, 0.01f);
        // Brings the total to 59 frames whatever the probe frame was: a probe at 45 leaves 14 to
        // run.
        frames(59 - c.probeFrame);
        EXPECT_EQ(original->getNumberOfRunningActions(), 1u) << "done a frame early";
        frames(1);
        // Curves that leave the 0 to 1 range must also land on 100; EaseBackOut stood at about
        // 108.77 halfway.
        EXPECT_FLOAT_EQ(original->getPositionX(), 100);
        EXPECT_FLOAT_EQ(copy->getPositionX(), 100);
        EXPECT_EQ(original->getNumberOfRunningActions(), 0u);
        original->removeFromParent();
        copy->removeFromParent();
    }
}

} // namespace
