/*
 * Checks how a Sprite takes its size, texture rect and name from its picture, be it an image file,
 * a named frame or a ready texture, and what it keeps when the picture cannot be found. SetUp
 * writes two images and registers a frame on the second as "chip.png", and the tests build sprites
 * from these. The image, rect and original sizes all differ, so a wrong source shows up as a wrong
 * number.
 */
#include "engine/sprites/Sprite.h"

#include "tests/engine/assets/AssetFixture.h"

using namespace engine;

namespace {

class SpriteTest : public engine::testing::AssetFixture {
protected:
    void SetUp() override {
        // The base has to run first: it creates the root that writePng uses and resets the caches,
        // which would drop a frame registered earlier.
        AssetFixture::SetUp();
        writePng("img/logo.png", 50, 20);
        writePng("img/page.png", 256, 256);
        page_ = TextureCache::getInstance()->addImage("img/page.png");
        // The frame is rotated, so its 30 by 40 rect stands for an upright picture of 40 by 30
        // within an original of 44 by 34.
        frame_ =
            SpriteFrame::create(page_.get(), Rect(10, 10, 30, 40), true, Vec2(1, 1), Size(44, 34));
        SpriteFrameCache::getInstance()->addSpriteFrame(frame_.get(), "chip.png");
    }
    // These references last until the fixture is destroyed, which comes after TearDown has reset
    // the caches.
    RefPtr<Texture2D> page_;
    RefPtr<SpriteFrame> frame_;
};

TEST_F(SpriteTest, ContentSizeComesFromTheFrameOrTheImage) {
    RefPtr<Sprite> fromFile = Sprite::create("img/logo.png");
    EXPECT_EQ(fromFile->getContentSize(), Size(50, 20));
    EXPECT_EQ(fromFile->getTextureRect(), Rect(0, 0, 50, 20));
    EXPECT_EQ(fromFile->getPictureName(), "img/logo.png");
    EXPECT_EQ(fromFile->getSpriteFrame(), nullptr);

    RefPtr<Sprite> fromName = Sprite::createWithSpriteFrameName("chip.png");
    // The content size is the original size of the frame, not that of its rect.
    EXPECT_EQ(fromName->getContentSize(), Size(44, 34));
    EXPECT_EQ(fromName->getSpriteFrame(), frame_.get());
    EXPECT_EQ(fromName->getTexture(), page_.get());
    EXPECT_EQ(fromName->getTextureRect(), Rect(10, 10, 30, 40));
    EXPECT_EQ(fromName->getPictureName(), "chip.png");
    EXPECT_EQ(fromName->getAnchorPoint(), Vec2(0.5f, 0.5f));

    RefPtr<Sprite> fromTexture = Sprite::createWithTexture(page_.get());
    EXPECT_EQ(fromTexture->getContentSize(), Size(256, 256));

    // Switching pictures follows the new size.
    fromName->setTexture("img/logo.png");
    EXPECT_EQ(fromName->getContentSize(), Size(50, 20));
    // A whole image is not a frame, so the old frame has to be let go when the picture changes.
    EXPECT_EQ(fromName->getSpriteFrame(), nullptr);
    fromName->setSpriteFrame(frame_.get());
    EXPECT_EQ(fromName->getContentSize(), Size(44, 34));
    EXPECT_TRUE(lines_.empty()) << allLines();
}

TEST_F(SpriteTest, MissingPictureKeepsItsNameAndIsReportedOnce) {
    RefPtr<Sprite> a = Sprite::createWithSpriteFrameName("nope.png");
    RefPtr<Sprite> b = Sprite::createWithSpriteFrameName("nope.png");
    RefPtr<Sprite> c = Sprite::create("img/nope.png");
    // A missing picture still yields a sprite, so callers get an object of size zero instead of
    // null.
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->getPictureName(), "nope.png");
    EXPECT_TRUE(a->isPictureMissing());
    EXPECT_EQ(a->getContentSize(), Size());
    EXPECT_EQ(c->getPictureName(), "img/nope.png");
    EXPECT_TRUE(c->isPictureMissing());
    // Three sprites give two lines, because a and b ask for the same frame. The wording tells a
    // frame name from a file name.
    EXPECT_EQ(lines_,
              (std::vector<std::string>{"missing frame: nope.png", "missing file: img/nope.png"}));

    // An existing sprite switched to a missing picture keeps its size for the layout.
    RefPtr<Sprite> chip = Sprite::createWithSpriteFrameName("chip.png");
    EXPECT_FALSE(chip->isPictureMissing());
    chip->setSpriteFrame("nope.png");
    EXPECT_TRUE(chip->isPictureMissing());
    EXPECT_EQ(chip->getPictureName(), "nope.png");
    EXPECT_EQ(chip->getContentSize(), Size(44, 34));
    EXPECT_EQ(chip->getTexture(), nullptr);
    // The count stays at two: nope.png was already reported for the first sprite.
    EXPECT_EQ(lines_.size(), 2u);
}

TEST_F(SpriteTest, OpacityAndColourCascadeToChildren) {
    RefPtr<Sprite> card = Sprite::createWithSpriteFrameName("chip.png");
    Node* badge = Node::create();
    card->addChild(badge);
    card->setOpacity(128);
    card->setColor(Color3B(255, 0, 128));
    // Nothing here switches cascading on, so a Sprite hands its opacity and colour down by
    // default, unlike a plain Node.
    EXPECT_EQ(badge->getDisplayedOpacity(), 128);
    EXPECT_EQ(badge->getDisplayedColor(), Color3B(255, 0, 128));
}

TEST_F(SpriteTest, FlipsAreKept) {
    RefPtr<Sprite> s = Sprite::create();
    EXPECT_FALSE(s->isFlippedX() || s->isFlippedY());
    s->setFlippedX(true);
    s->setFlippedY(true);
    EXPECT_TRUE(s->isFlippedX() && s->isFlippedY());
    // Having no picture at all does not count as missing one.
    EXPECT_FALSE(s->isPictureMissing());
}

} // namespace
