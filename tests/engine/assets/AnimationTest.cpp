/*
 * Checks animations as data, without playing them: how durations add up, what input is refused,
 * what a clone shares, and how the cache keeps animations by name. The fixture owns three sprite
 * frames and lends them out as raw pointers. Log lines gathered by the base fixture show which
 * failures are reported.
 */
#include "engine/sprites/Animation.h"
#include "engine/sprites/AnimationCache.h"

#include "tests/engine/assets/AssetFixture.h"

using namespace engine;

namespace {

class AnimationTest : public engine::testing::AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            // No texture is needed, since nothing is drawn; the rectangles differ only in x.
            frames_.emplace_back(SpriteFrame::create(nullptr, Rect(float(i) * 10, 0, 10, 10), false,
                                                     {}, Size(10, 10)));
        }
    }
    // The pointers are borrowed and stay valid while the fixture holds its references.
    std::vector<SpriteFrame*> raw() const {
        std::vector<SpriteFrame*> out;
        for (const auto& f : frames_) {
            out.push_back(f.get());
        }
        return out;
    }
    std::vector<RefPtr<SpriteFrame>> frames_;
};

TEST_F(AnimationTest, DurationIsTotalUnitsTimesDelayPerUnit) {
    RefPtr<Animation> anim = Animation::createWithSpriteFrames(raw(), 0.1f, 2);
    ASSERT_TRUE(anim);
    ASSERT_EQ(anim->getFrames().size(), 3u);
    EXPECT_EQ(anim->getFrames()[1]->getSpriteFrame(), frames_[1].get());
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.3f);
    EXPECT_EQ(anim->getLoops(), 2u);
    EXPECT_FALSE(anim->getRestoreOriginalFrame());

    // Changed after the first duration was read, so the new sum of 1 + 1 + 3 units shows that the
    // total follows the frames.
    anim->getFrames()[2]->setDelayUnits(3);
    EXPECT_FLOAT_EQ(anim->getTotalDelayUnits(), 5.0f);
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.5f);

    // Fractions of a unit are allowed: 2 + 0.5 units of 0.2 s make 0.5 s. Loops are left out and
    // come to 1.
    RefPtr<Animation> units = Animation::create({AnimationFrame::create(frames_[0].get(), 2),
                                                 AnimationFrame::create(frames_[1].get(), 0.5f)},
                                                0.2f);
    EXPECT_FLOAT_EQ(units->getDuration(), 0.5f);
    EXPECT_EQ(units->getLoops(), 1u);
}

TEST_F(AnimationTest, NullFramesAndNegativeDelaysAreRejected) {
    EXPECT_EQ(AnimationFrame::create(nullptr, 1), nullptr);
    EXPECT_EQ(AnimationFrame::create(frames_[0].get(), -1), nullptr);
    EXPECT_EQ(Animation::createWithSpriteFrames(raw(), -0.1f), nullptr);
    // A null in the list is dropped and the rest is kept, whereas a negative delay refuses the
    // whole animation.
    RefPtr<Animation> anim = Animation::createWithSpriteFrames({nullptr, frames_[0].get()}, 0.1f);
    EXPECT_EQ(anim->getFrames().size(), 1u);
    // An unknown name adds no frame and logs a line.
    anim->addSpriteFrameWithName("nope.png");
    EXPECT_EQ(anim->getFrames().size(), 1u);
    EXPECT_EQ(lines_, (std::vector<std::string>{"missing frame: nope.png"}));
}

TEST_F(AnimationTest, CloneIsIndependent) {
    RefPtr<Animation> anim = Animation::createWithSpriteFrames(raw(), 0.1f, 3);
    anim->setRestoreOriginalFrame(true);
    RefPtr<Animation> copy = anim->clone();
    // The clone has its own delay units, 10 + 1 + 1 = 12 against 3 in the original, but points to
    // the same sprite frames.
    copy->getFrames()[0]->setDelayUnits(10);
    EXPECT_FLOAT_EQ(anim->getTotalDelayUnits(), 3.0f);
    EXPECT_FLOAT_EQ(copy->getTotalDelayUnits(), 12.0f);
    EXPECT_EQ(copy->getFrames()[0]->getSpriteFrame(), frames_[0].get());
    EXPECT_EQ(copy->getLoops(), 3u);
    EXPECT_TRUE(copy->getRestoreOriginalFrame());
}

TEST_F(AnimationTest, CacheHoldsAnimationsByName) {
    AnimationCache* cache = AnimationCache::getInstance();
    // Deliberately a plain pointer, so that after the next frame the cache is what keeps the
    // animation alive.
    Animation* anim = Animation::createWithSpriteFrames(raw(), 0.1f);
    cache->addAnimation(anim, "spin");
    frames(1); // the pool lets go; the cache keeps it
    EXPECT_EQ(cache->getAnimation("spin"), anim);
    EXPECT_EQ(anim->getFrames().size(), 3u);
    EXPECT_EQ(cache->getAnimation("jump"), nullptr);
    // The cache may have held the last reference, so from here the pointer is not used again.
    cache->removeAnimation("spin");
    EXPECT_EQ(cache->getAnimation("spin"), nullptr);
    // Asking for an unknown name gives null without logging.
    EXPECT_TRUE(lines_.empty()) << allLines();
}

} // namespace
