/*
 * Plays animations from a small JSON skeleton and compares the start and complete events, each
 * stamped with the frame it arrived on, with exact lists. The frames call moves time on at 60
 * frames a second, so 0.5 s of animation at scale 1 is 30 frames. Tracks run side by side, each
 * with its own queue: setAnimation starts a track afresh at once and addAnimation lines up behind
 * what is there. The listeners set in SetUp write to events_, which the tests clear when earlier
 * events would confuse a check.
 */
#include "EffectsFixture.h"

#include "engine/effects/SkeletonAnimation.h"

#include <algorithm>

using namespace engine;

namespace {

class SkeletonAnimationTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        // Lengths come in two forms, a plain number and an object with a duration, and "win"
        // covers the second.
        write("chest.json", R"({"animations": {"open": 0.5, "idle": 1.0, "win": {"duration": 0.5},
                                                 "flash": 0.25},
                                 "skins": ["default", "gold"]})");
        write("chest.atlas", "atlas");
        stage_ = runStage();
        skeleton_ = SkeletonAnimation::createWithFile("chest.json", "chest.atlas", 0.5f);
        stage_->addChild(skeleton_);
        // An event reads as frame, track, kind and name: "30 0 complete open" is track 0 finishing
        // open on frame 30.
        skeleton_->setStartListener([this](int track, const std::string& name) {
            events_.push_back(std::to_string(frame_) + " " + std::to_string(track) + " start " +
                              name);
        });
        skeleton_->setCompleteListener([this](int track, const std::string& name) {
            events_.push_back(std::to_string(frame_) + " " + std::to_string(track) + " complete " +
                              name);
        });
    }

    Node* stage_ = nullptr;
    // Not owned here: the stage keeps the skeleton alive, so this pointer must not be used once
    // the skeleton has been removed from it.
    SkeletonAnimation* skeleton_ = nullptr;
    std::vector<std::string> events_;
};

// The idle pass runs from 0.5 to 1.5, and the delay of 0.5 puts win at 2.0. That cuts the second
// idle pass in half, so idle completes once. Scale divides the frames: the last event, at 2.5 s of
// animation, falls on frame 150 at scale 1 and on frame 75 at scale 2.
TEST_F(SkeletonAnimationTest, QueuedAnimationsFollowInOrderAtAnyTimeScale) {
    struct Case {
        float scale;
        std::vector<std::string> events;
    };
    // open (0.5 s), then idle looping, then win 0.5 s after the idle pass in progress when
    // win reached the head of the queue: animation time 0.5, 1.5, 2.0, 2.5.
    const Case cases[] = {
        {1.0f,
         {"0 0 start open", "30 0 complete open", "30 0 start idle", "90 0 complete idle",
          "120 0 start win", "150 0 complete win"}},
        {2.0f,
         {"0 0 start open", "15 0 complete open", "15 0 start idle", "45 0 complete idle",
          "60 0 start win", "75 0 complete win"}},
        {0.5f,
         {"0 0 start open", "60 0 complete open", "60 0 start idle", "180 0 complete idle",
          "240 0 start win", "300 0 complete win"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        events_.clear();
        // The expected stamps count from zero in each case. The skeleton is reused: setAnimation
        // below replaces the win still held from the case before.
        frame_ = 0;
        skeleton_->setTimeScale(c.scale);
        ASSERT_TRUE(skeleton_->setAnimation(0, "open", false));
        ASSERT_TRUE(skeleton_->addAnimation(0, "idle", true));
        ASSERT_TRUE(skeleton_->addAnimation(0, "win", false, 0.5f));
        // Runs well past the last event, for example 200 frames at scale 2 where the last is due
        // on 75, so that a stray later event would show up in the list.
        frames(static_cast<int>(400 / c.scale));
        EXPECT_EQ(events_, c.events);
        // A finished animation with nothing behind it holds its last frame.
        EXPECT_EQ(skeleton_->getCurrentAnimationName(0), "win");
        EXPECT_FLOAT_EQ(skeleton_->getCurrentTime(0), 0.5f);
    }
}

// After 90 frames, 1.5 s, the current time has wrapped to 0.5 within the 1 s pass. Only the first
// pass reports a start; later ones report just their completion.
TEST_F(SkeletonAnimationTest, ALoopCompletesEveryPass) {
    skeleton_->setAnimation(0, "idle", true);
    frames(90);
    EXPECT_NEAR(skeleton_->getCurrentTime(0), 0.5f, 1e-4);
    frames(210);
    EXPECT_EQ(events_, (std::vector<std::string>{"0 0 start idle", "60 0 complete idle",
                                                 "120 0 complete idle", "180 0 complete idle",
                                                 "240 0 complete idle", "300 0 complete idle"}));
}

// On track 0 flash waits 30 frames and ends on 45; open then waits 0.25 s, 15 frames, and starts
// on 60. On track 1 the start is reported by the first frame, not by the call as with
// setAnimation, yet flash still completes on 15, so no time is lost.
TEST_F(SkeletonAnimationTest, DelaysCountFromTheEndOfTheOneBefore) {
    skeleton_->addAnimation(0, "flash", false, 0.5f); // an empty track: from now
    skeleton_->addAnimation(0, "open", false, 0.25f);
    skeleton_->addAnimation(1, "flash", false);
    // A queued animation is not current until it starts, even on a track with nothing before it.
    EXPECT_EQ(skeleton_->getCurrentAnimationName(0), "");
    frames(120);
    EXPECT_EQ(events_, (std::vector<std::string>{"1 1 start flash", "15 1 complete flash",
                                                 "30 0 start flash", "45 0 complete flash",
                                                 "60 0 start open", "90 0 complete open"}));
}

TEST_F(SkeletonAnimationTest, SetAnimationReplacesTheTrackAndItsQueue) {
    skeleton_->setAnimation(0, "idle", true);
    skeleton_->addAnimation(0, "win", false);
    skeleton_->setAnimation(1, "idle", true);
    frames(30);
    skeleton_->setAnimation(0, "flash", false);
    frames(120);
    // Flash lasts 15 frames of the 120, so a win left in the queue would have taken over by now.
    EXPECT_EQ(skeleton_->getCurrentAnimationName(0), "flash");
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "0 0 start win"), 0);
    // The other track is not disturbed.
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "60 1 complete idle"), 1);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "120 1 complete idle"), 1);

    skeleton_->clearTrack(1);
    EXPECT_EQ(skeleton_->getCurrentAnimationName(1), "");
    skeleton_->setAnimation(1, "idle", true);
    skeleton_->clearTracks();
    // Emptied after clearTracks, so that only events from the frames below count; cleared tracks
    // must send none.
    events_.clear();
    frames(120);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(skeleton_->getCurrentAnimationName(0), "");
}

TEST_F(SkeletonAnimationTest, ListenersMayChangeTheTracksAndRemoveTheSkeleton) {
    // Takes the place of the listener from SetUp, so complete lines carry no track number here,
    // while start lines still do.
    skeleton_->setCompleteListener([this](int, const std::string& name) {
        events_.push_back(std::to_string(frame_) + " complete " + name);
        if (name == "open") {
            // Called from inside the completion of open: the new animation must survive the rest
            // of that update, and its start is reported on the same frame, 30.
            skeleton_->setAnimation(0, "flash", false);
        } else if (name == "flash") {
            // The skeleton loses its last owner while its own callback is running, so the update
            // that made the call has to cope with that. Nothing after this line may touch
            // skeleton_.
            skeleton_->removeFromParent(); // the stage held the last reference
        }
    });
    skeleton_->setAnimation(0, "open", false);
    frames(60);
    EXPECT_EQ(stage_->getChildrenCount(), 0u);
    EXPECT_EQ(events_, (std::vector<std::string>{"0 0 start open", "30 complete open",
                                                 "30 0 start flash", "45 complete flash"}));
}

// "dance" is refused by two different calls but logged once. A refused setAnimation leaves the
// running idle alone and an empty track empty.
TEST_F(SkeletonAnimationTest, UnknownNamesAreLoggedOnceEachAndIgnored) {
    skeleton_->setAnimation(0, "idle", true);
    EXPECT_FALSE(skeleton_->setAnimation(0, "dance", true));
    EXPECT_FALSE(skeleton_->addAnimation(0, "dance", false));
    EXPECT_FALSE(skeleton_->setAnimation(1, "jump", false));
    EXPECT_EQ(logsContaining("dance"), 1u);
    EXPECT_EQ(logsContaining("jump"), 1u);
    EXPECT_EQ(skeleton_->getCurrentAnimationName(0), "idle");
    EXPECT_EQ(skeleton_->getCurrentAnimationName(1), "");

    EXPECT_TRUE(skeleton_->setSkin("gold"));
    EXPECT_FALSE(skeleton_->setSkin("purple"));
    EXPECT_EQ(skeleton_->getSkin(), "gold");
    EXPECT_EQ(logsContaining("purple"), 1u);

    // A negative scale does not take effect; the scale reads 1 afterwards.
    skeleton_->setTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(skeleton_->getTimeScale(), 1.0f);
}

TEST_F(SkeletonAnimationTest, AMissingFileGivesAnEmptySkeleton) {
    SkeletonAnimation* empty = SkeletonAnimation::createWithFile("gone.json", "gone.atlas");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(logsContaining("missing file: gone.json"), 1u);
    EXPECT_EQ(logsContaining("missing file: gone.atlas"), 1u);
    // With no data loaded every animation name is unknown, so playing is refused and the length
    // reads as zero; callers get a usable object rather than null.
    EXPECT_FALSE(empty->setAnimation(0, "open", false));
    EXPECT_EQ(empty->getAnimationDuration("open"), 0.0f);
    EXPECT_EQ(empty->getCurrentAnimationName(0), "");
    EXPECT_TRUE(empty->setSkin("anything")); // nothing lists skins to check against

    // One bad entry does not spoil the file: "ok" is kept, while the negative length and the text
    // are dropped with one log line each, hence 2.
    write("bad.json", R"({"animations": {"ok": 1, "negative": -2, "text": "long"}})");
    SkeletonAnimation* partial = SkeletonAnimation::createWithFile("bad.json", "");
    EXPECT_TRUE(partial->hasAnimation("ok"));
    EXPECT_FALSE(partial->hasAnimation("negative"));
    EXPECT_FALSE(partial->hasAnimation("text"));
    EXPECT_EQ(logsContaining("no usable length"), 2u);
    EXPECT_FLOAT_EQ(skeleton_->getSkeletonScale(), 0.5f);
}

} // namespace
