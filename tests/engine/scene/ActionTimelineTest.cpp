/*
 * Plays a timeline loaded from a small scene file and checks the node values, callbacks and events
 * at known frames. The fixture writes the file, builds the tree and its timeline with CSLoader,
 * and runs the timeline on the root as an action. Tests then pick a frame or range with the goto
 * and play calls and step the main loop, where one step moves the timeline by one frame at normal
 * speed. The callbacks set up by the fixture record what happened for comparison. A last test
 * checks the easing curves by themselves, without a scene.
 */
#include "engine/scene/ActionTimeline.h"
#include "engine/nodes/Scene.h"
#include "engine/scene/CSLoader.h"
#include "engine/sprites/Sprite.h"

#include "tests/engine/assets/AssetFixture.h"

using namespace engine;

namespace {

// Tracks name their node by id. Most keys sit at frames 0 and 20, so frame 10 is the halfway point
// and the expected values are easy to work out; the skew runs over all 40 frames instead. The
// opacity track starts at frame 5 to cover the time before a first key.
const char* const kAnimated = R"({
  "root": {"name": "root", "id": 0, "children": [
    {"name": "box", "id": 1},
    {"type": "Sprite", "name": "pic", "id": 2, "picture": {"file": "img/a.png"}}
  ]},
  "timeline": {
    "duration": 40,
    "tracks": [
      {"node": 1, "property": "position", "keys": [{"frame": 0, "value": [0, 0]},
                                                {"frame": 20, "value": [200, 100]}]},
      {"node": 1, "property": "rotation", "keys": [{"frame": 0, "value": 0, "ease": "quadIn"},
                                                {"frame": 20, "value": 80}]},
      {"node": 1, "property": "scale", "keys": [{"frame": 0, "value": 1},
                                             {"frame": 20, "value": [2, 3]}]},
      {"node": 1, "property": "color", "keys": [{"frame": 0, "value": [255, 255, 255]},
                                             {"frame": 20, "value": [55, 155, 255]}]},
      {"node": 1, "property": "opacity", "keys": [{"frame": 5, "value": 0, "ease": "constant"},
                                               {"frame": 15, "value": 255}]},
      {"node": 1, "property": "visible", "keys": [{"frame": 0, "value": true},
                                               {"frame": 10, "value": false},
                                               {"frame": 20, "value": true}]},
      {"node": 1, "property": "zOrder", "keys": [{"frame": 0, "value": 0},
                                              {"frame": 10, "value": 5}]},
      {"node": 2, "property": "picture", "keys": [{"frame": 0, "value": {"file": "img/a.png"}},
                                               {"frame": 15, "value": {"file": "img/b.png"}}]},
      {"node": 0, "property": "skew", "keys": [{"frame": 0, "value": [0, 0]},
                                            {"frame": 40, "value": [40, -40]}]}
    ],
    "events": [{"frame": 0, "name": "start"}, {"frame": 5, "name": "half"},
               {"frame": 20, "name": "end"}],
    "animations": [{"name": "intro", "start": 0, "end": 10}]
  }
})";

class ActionTimelineTest : public engine::testing::AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        // The two pictures differ in size, so the sprite's content size shows whether a switch
        // really took place.
        writePng("img/a.png", 10, 10);
        writePng("img/b.png", 20, 30);
        write("anim.csb", kAnimated);
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_.get());
        frames(1);
        // The second argument is filled in with the timeline that belongs to the loaded tree.
        root_ = CSLoader::createNode("anim.csb", timeline_);
        ASSERT_TRUE(root_);
        ASSERT_NE(timeline_, nullptr);
        scene_->addChild(root_.get());
        box_ = root_->getChildByName("box");
        pic_ = root_->getChildByName<Sprite>("pic");
        root_->runAction(timeline_);
        // Notes the box's position at the moment of the call, which lets a test check that the end
        // values are applied before the callback runs.
        timeline_->setLastFrameCallFunc([this] {
            ends_.push_back(timeline_->getCurrentFrame());
            endPositions_.push_back(box_->getPosition());
        });
        // Name and frame are joined, as in "half@5", so one list checks both the order and the
        // timing of events.
        timeline_->setFrameEventCallFunc([this](const std::string& name, int frame) {
            events_.push_back(name + "@" + std::to_string(frame));
        });
    }

    RefPtr<Scene> scene_;
    RefPtr<Node> root_;
    // The plain pointers below hold no reference: the timeline lives on as a running action of
    // root_, and box_ and pic_ as nodes in its tree.
    ActionTimeline* timeline_ = nullptr;
    Node* box_ = nullptr;
    Sprite* pic_ = nullptr;
    std::vector<int> ends_;
    std::vector<Vec2> endPositions_;
    std::vector<std::string> events_;
};

TEST_F(ActionTimelineTest, PlayOnceReachesTheEndFrameAfterThatManyFrames) {
    timeline_->gotoFrameAndPlay(0, 20, false);
    EXPECT_TRUE(timeline_->isPlaying());
    EXPECT_EQ(timeline_->getStartFrame(), 0);
    EXPECT_EQ(timeline_->getEndFrame(), 20);
    // Frame 0 shows at once.
    EXPECT_EQ(box_->getPosition(), Vec2(0, 0));
    EXPECT_EQ(box_->getScaleX(), 1);
    EXPECT_EQ(box_->getOpacity(), 0); // before the first key, the first holds

    frames(10);
    EXPECT_EQ(timeline_->getCurrentFrame(), 10);
    EXPECT_EQ(box_->getPosition(), Vec2(100, 50));
    EXPECT_FLOAT_EQ(box_->getRotation(), 20); // quad in: 80 × 0.5²
    // The single 1 in the first key stands for both axes, so halfway to [2, 3] gives 1.5 and 2.
    EXPECT_FLOAT_EQ(box_->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(box_->getScaleY(), 2.0f);
    // Each channel is blended by itself: halfway from 255 to 55 is 155, and from 255 to 155 is
    // 205.
    EXPECT_EQ(box_->getColor(), Color3B(155, 205, 255));
    EXPECT_EQ(box_->getOpacity(), 0); // constant ease holds until the next key
    EXPECT_FALSE(box_->isVisible());
    EXPECT_EQ(box_->getLocalZOrder(), 5);
    EXPECT_EQ(pic_->getPictureName(), "img/a.png");
    // This track ends at frame 40, so frame 10 is a quarter of the way to 40.
    EXPECT_FLOAT_EQ(root_->getSkewX(), 10);
    EXPECT_TRUE(ends_.empty());

    // Frame 15 is a key for both opacity and picture, and both jump there without a blend.
    frames(5);
    EXPECT_EQ(box_->getOpacity(), 255);
    EXPECT_EQ(pic_->getPictureName(), "img/b.png");
    EXPECT_EQ(pic_->getContentSize(), Size(20, 30));

    frames(4);
    EXPECT_EQ(timeline_->getCurrentFrame(), 19);
    EXPECT_TRUE(ends_.empty());
    frames(1);
    EXPECT_EQ(timeline_->getCurrentFrame(), 20);
    EXPECT_EQ(ends_, (std::vector<int>{20}));
    EXPECT_EQ(endPositions_, (std::vector<Vec2>{Vec2(200, 100)})); // end values before the call
    EXPECT_TRUE(box_->isVisible());
    EXPECT_FALSE(timeline_->isPlaying());
    // The event on the starting frame is reported too, and the one on the last frame is not lost
    // when play stops.
    EXPECT_EQ(events_, (std::vector<std::string>{"start@0", "half@5", "end@20"}));

    // Stays at the end; the timeline is not done and can play again.
    frames(30);
    EXPECT_EQ(timeline_->getCurrentFrame(), 20);
    EXPECT_EQ(ends_.size(), 1u);
    EXPECT_FALSE(timeline_->isDone());
    // The timeline stays attached after its end. If it counted as done, it could be removed from
    // the node and the second play below would move nothing.
    EXPECT_EQ(root_->getNumberOfRunningActions(), 1u);
    timeline_->gotoFrameAndPlay(0, 20, false);
    EXPECT_EQ(box_->getPosition(), Vec2(0, 0));
    frames(20);
    EXPECT_EQ(ends_.size(), 2u);
    EXPECT_TRUE(lines_.empty()) << allLines();
}

TEST_F(ActionTimelineTest, HoldingAFrameAppliesItAtOnce) {
    timeline_->gotoFrameAndPause(10);
    EXPECT_FALSE(timeline_->isPlaying());
    EXPECT_EQ(timeline_->getCurrentFrame(), 10);
    EXPECT_EQ(box_->getPosition(), Vec2(100, 50));
    EXPECT_FALSE(box_->isVisible());
    frames(5);
    EXPECT_EQ(timeline_->getCurrentFrame(), 10);
    EXPECT_EQ(box_->getPosition(), Vec2(100, 50));

    // Step tracks show their key again after a goto even if something else changed them.
    box_->setVisible(true);
    // Frames 10 and 12 fall under the same "visible" key, so skipping a key that is already
    // current would leave the box shown.
    timeline_->gotoFrameAndPause(12);
    EXPECT_FALSE(box_->isVisible());

    // A play of one frame shows it at once and ends on the first step.
    timeline_->gotoFrameAndPlay(15, 15, false);
    // Frame 15 is three quarters of the way to frame 20, hence 150 and 75. The end callback waits
    // for the next step even though the end frame is already on show.
    EXPECT_EQ(box_->getPosition(), Vec2(150, 75));
    EXPECT_TRUE(ends_.empty());
    frames(1);
    EXPECT_EQ(ends_, (std::vector<int>{15}));
    EXPECT_FALSE(timeline_->isPlaying());
    frames(5);
    EXPECT_EQ(ends_.size(), 1u);
    EXPECT_EQ(box_->getPosition(), Vec2(150, 75));

    // Frames out of range are clamped to the timeline.
    timeline_->gotoFrameAndPause(99);
    EXPECT_EQ(timeline_->getCurrentFrame(), 40);
    timeline_->gotoFrameAndPause(-3);
    EXPECT_EQ(timeline_->getCurrentFrame(), 0);
    // Holding a frame reports no events, not even for frame 0, which carries "start"; the
    // one-frame play at 15 has none to report.
    EXPECT_TRUE(events_.empty());
}

TEST_F(ActionTimelineTest, LoopingPlayWrapsWithoutShowingTheSeamTwice) {
    timeline_->gotoFrameAndPlay(0, 20, true);
    frames(20);
    EXPECT_EQ(timeline_->getCurrentFrame(), 20);
    EXPECT_EQ(box_->getPosition(), Vec2(200, 100));
    EXPECT_EQ(ends_, (std::vector<int>{20}));
    // The step after frame 20 shows frame 1 and not 0, since the end and the start count as the
    // same moment. A round is therefore 20 steps, and 19 more reach the end again.
    frames(1);
    EXPECT_EQ(timeline_->getCurrentFrame(), 1);
    EXPECT_EQ(box_->getPosition(), Vec2(10, 5));
    EXPECT_TRUE(timeline_->isPlaying());
    frames(19);
    EXPECT_EQ(timeline_->getCurrentFrame(), 20);
    EXPECT_EQ(ends_, (std::vector<int>{20, 20}));
    // Although frame 0 is not shown again, its event still fires in the second round.
    EXPECT_EQ(events_, (std::vector<std::string>{"start@0", "half@5", "end@20", "start@0", "half@5",
                                                 "end@20"}));

    // A loop over part of the timeline, and the default range of a plain play.
    timeline_->gotoFrameAndPlay(10, 12, true);
    // A range from 10 to 12 repeats after two steps, so five steps show 11, 12, 11, 12, 11.
    frames(5);
    EXPECT_EQ(timeline_->getCurrentFrame(), 11);
    timeline_->gotoFrameAndPlay(30);
    // With a start frame alone, play loops and runs to the end of the timeline.
    EXPECT_TRUE(timeline_->isLooping());
    EXPECT_EQ(timeline_->getEndFrame(), 40);
}

TEST_F(ActionTimelineTest, PauseResumeAndTimeSpeed) {
    timeline_->setTimeSpeed(0.5f);
    timeline_->gotoFrameAndPlay(0, 20, false);
    // At half speed, 20 steps move 10 frames. After the pause, 5 steps at double speed cover the
    // other 10.
    frames(20);
    EXPECT_EQ(timeline_->getCurrentFrame(), 10);
    timeline_->pause();
    frames(10);
    EXPECT_EQ(timeline_->getCurrentFrame(), 10);
    timeline_->resume();
    timeline_->setTimeSpeed(2);
    frames(5);
    EXPECT_EQ(timeline_->getCurrentFrame(), 20);
    EXPECT_EQ(ends_.size(), 1u);
    timeline_->resume(); // nothing left to play
    EXPECT_FALSE(timeline_->isPlaying());

    timeline_->setTimeSpeed(-1);
    // A negative speed is refused with a log line and the earlier value stays in force.
    EXPECT_EQ(timeline_->getTimeSpeed(), 2);
    EXPECT_EQ(countLines("time speed"), 1u);
}

TEST_F(ActionTimelineTest, CallbacksMayStartTheNextPlay) {
    int plays = 0;
    // Replaces the fixture's callback, so ends_ is not filled in this test. The first two calls
    // start another play, and the third leaves the timeline stopped.
    timeline_->setLastFrameCallFunc([&] {
        if (++plays < 3) {
            timeline_->gotoFrameAndPlay(0, 10, false);
        }
    });
    timeline_->gotoFrameAndPlay(0, 10, false);
    frames(10);
    EXPECT_EQ(plays, 1);
    // Already 0 and not 10, because the play started inside the callback applies its first frame
    // at once and is not overwritten when the callback returns.
    EXPECT_EQ(timeline_->getCurrentFrame(), 0);
    EXPECT_EQ(box_->getPosition(), Vec2(0, 0));
    frames(20);
    EXPECT_EQ(plays, 3);
    EXPECT_FALSE(timeline_->isPlaying());
}

TEST_F(ActionTimelineTest, NamedAnimationsAndClones) {
    EXPECT_TRUE(timeline_->play("intro", false));
    // "intro" covers frames 0 to 10, so its end comes before that of the timeline at 40.
    frames(10);
    EXPECT_EQ(ends_, (std::vector<int>{10}));
    EXPECT_FALSE(timeline_->play("outro", false));
    EXPECT_EQ(countLines("no animation named 'outro'"), 1u);

    // A clone drives another copy of the tree on its own.
    RefPtr<Node> other = CSLoader::createNode("anim.csb");
    scene_->addChild(other.get());
    ActionTimeline* copy = timeline_->clone();
    other->runAction(copy);
    // The clone acts on the tree it was run on: the other box goes to its place at frame 20, while
    // the first stays where "intro" left it at frame 10.
    copy->gotoFrameAndPause(20);
    EXPECT_EQ(other->getChildByName("box")->getPosition(), Vec2(200, 100));
    EXPECT_EQ(box_->getPosition(), Vec2(100, 50));
    EXPECT_EQ(copy->getDuration(), 40);
}

TEST_F(ActionTimelineTest, GotoBeforeRunningShowsTheFrameWhenStarted) {
    RefPtr<Node> other = CSLoader::createNode("anim.csb");
    scene_->addChild(other.get());
    ActionTimeline* t = CSLoader::createTimeline("anim.csb");
    ASSERT_NE(t, nullptr);
    // No node is attached yet, so the chosen frame is kept and applied when runAction starts the
    // timeline.
    t->gotoFrameAndPause(20);
    EXPECT_EQ(other->getChildByName("box")->getPosition(), Vec2());
    other->runAction(t);
    EXPECT_EQ(other->getChildByName("box")->getPosition(), Vec2(200, 100));

    // Without a goto, starting changes nothing.
    RefPtr<Node> third = CSLoader::createNode("anim.csb");
    // A position that the track would not give at its keys, so that an unwanted write of frame 0
    // would be noticed.
    third->getChildByName("box")->setPosition(Vec2(7, 7));
    third->runAction(CSLoader::createTimeline("anim.csb"));
    EXPECT_EQ(third->getChildByName("box")->getPosition(), Vec2(7, 7));
}

TEST(TimelineEase, CurvesStartAtZeroEndAtOneAndKeepTheirShape) {
    using E = TimelineData::Ease;
    // Constant is left out because it does not rise to one; it is checked separately at the end.
    for (E e : {E::Linear, E::SineIn, E::SineOut, E::SineInOut, E::QuadIn, E::QuadOut, E::QuadInOut,
                E::CubicIn, E::CubicOut, E::CubicInOut}) {
        EXPECT_FLOAT_EQ(TimelineData::ease(e, 0), 0) << int(e);
        EXPECT_FLOAT_EQ(TimelineData::ease(e, 1), 1) << int(e);
        float previous = 0;
        for (int i = 1; i <= 20; ++i) {
            const float v = TimelineData::ease(e, i / 20.0f);
            // Twenty steps of 0.05 must not fall back, so a value eased between two keys does not
            // reverse on the way.
            EXPECT_GE(v, previous) << int(e) << " at " << i;
            previous = v;
        }
    }
    EXPECT_LT(TimelineData::ease(E::QuadIn, 0.5f), 0.5f);
    EXPECT_GT(TimelineData::ease(E::QuadOut, 0.5f), 0.5f);
    // The cube of 0.5 is 0.125. The in-out curves below pass through their middle at one half.
    EXPECT_FLOAT_EQ(TimelineData::ease(E::CubicIn, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(TimelineData::ease(E::CubicInOut, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(TimelineData::ease(E::SineInOut, 0.5f), 0.5f);
    // Still 0 just before the next key; this is why opacity in the first test holds until frame
    // 15.
    EXPECT_FLOAT_EQ(TimelineData::ease(E::Constant, 0.99f), 0);
}

} // namespace
