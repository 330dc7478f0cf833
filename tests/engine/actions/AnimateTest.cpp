/*
 * Plays picture animations on sprites and checks which picture shows on a given frame. The fixture
 * cuts four pictures from a sheet, three for the animation and one as the sprite's own look, and
 * tells them apart by pointer. A loop is 0.4 s, or 24 frames, and the tests step to the frames
 * where a picture is due to change.
 */
#include "ActionFixture.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/AnimationFrame.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/Texture2D.h"

using namespace engine;
using engine::testing::ActionFixture;

namespace {

class AnimateTest : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        Texture2D* sheet = Texture2D::create("sheet.png", {64, 16});
        for (int i = 0; i < 4; ++i) {
            pictures_.emplace_back(
                SpriteFrame::create(sheet, Rect(16.0f * i, 0, 16, 16), false, {}, {16, 16}));
        }
    }
    // The pictures are let go while the base fixture is still up, in the reverse order of SetUp.
    void TearDown() override {
        pictures_.clear();
        ActionFixture::TearDown();
    }

    // Pictures 0, 1 and 2 lasting one, two and one tenths of a second; picture 3 is the
    // sprite's own.
    Animation* walk(unsigned loops) {
        // The second number is a count of delay units of 0.1 s, so a loop lasts 1 + 2 + 1 units.
        return Animation::create({AnimationFrame::create(pictures_[0].get(), 1),
                                  AnimationFrame::create(pictures_[1].get(), 2),
                                  AnimationFrame::create(pictures_[2].get(), 1)},
                                 0.1f, loops);
    }
    // Gives -1 for a frame that is none of the four, which matches no expected picture.
    int shown(const Sprite* sprite) const {
        for (std::size_t i = 0; i < pictures_.size(); ++i) {
            if (sprite->getSpriteFrame() == pictures_[i].get()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Holds the pictures across frames, as the tests pass them on as raw pointers.
    std::vector<RefPtr<SpriteFrame>> pictures_;
};

TEST_F(AnimateTest, EachPictureShowsFromTheFrameItsTimeIsReached) {
    Sprite* sprite = add(Sprite::createWithSpriteFrame(pictures_[3].get()));
    Animate* animate = Animate::create(walk(2));
    ASSERT_NE(animate, nullptr);
    // Four units of 0.1 s, played twice.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    sprite->runAction(animate);
    // {frame, picture}: 0.1 s is six frames; the second loop starts at frame 24.
    const std::pair<int, int> expected[] = {{1, 0},  {5, 0},  {6, 1},  {17, 1}, {18, 2},
                                            {23, 2}, {24, 0}, {30, 1}, {42, 2}, {48, 2}};
    int at = 0;
    for (auto [frame, picture] : expected) {
        // Runs just the frames since the last entry, so the table must be in rising order.
        frames(frame - at);
        at = frame;
        EXPECT_EQ(shown(sprite), picture) << "frame " << frame;
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, TheOriginalPictureComesBackWhenAsked) {
    Sprite* sprite = add(Sprite::createWithSpriteFrame(pictures_[3].get()));
    Animation* animation = walk(1);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    // One frame before the end of the 24, so the last picture must still be up; the next frame
    // brings back picture 3.
    frames(23);
    EXPECT_EQ(shown(sprite), 2);
    frames(1);
    EXPECT_EQ(shown(sprite), 3);
}

TEST_F(AnimateTest, AClonePlaysForeverOnAnotherSprite) {
    Sprite* first = add(Sprite::createWithSpriteFrame(pictures_[3].get()));
    Sprite* second = add(Sprite::createWithSpriteFrame(pictures_[3].get()));
    Action* forever = first->runAction(RepeatForever::create(Animate::create(walk(1))));
    second->runAction(forever->clone());
    // Ten loops and 6 frames end exactly where picture 1 takes over, so lagging by a single frame
    // would still show picture 0.
    frames(24 * 10 + 6);
    EXPECT_EQ(shown(first), 1);
    EXPECT_EQ(shown(second), 1);
    EXPECT_TRUE(logged_.empty());
}

} // namespace
