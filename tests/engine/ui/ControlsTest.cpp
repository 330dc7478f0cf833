#include "engine/actions/ProgressTo.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include "tests/engine/ui/UiFixture.h"

#include <cmath>
#include <limits>

using namespace engine;
using engine::ui::Button;
using engine::ui::LoadingBar;
using engine::ui::TextureResType;

namespace {

class ControlsTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("btn_normal", Size(120, 40));
        addFrame("btn_pressed", Size(110, 36));
        addFrame("btn_disabled", Size(120, 40));
        addFrame("bar", Size(200, 20));
    }
    static void addFrame(const std::string& name, const Size& size) {
        SpriteFrame* frame = SpriteFrame::create(nullptr, Rect(Vec2(), size), false, Vec2(), size);
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    }
    Button* button() {
        Button* b = Button::create("btn_normal", "btn_pressed", "", TextureResType::Plist);
        b->setAnchorPoint(Vec2(0, 0));
        scene_->addChild(b);
        return b;
    }
};

TEST_F(ControlsTest, ButtonShowsThePictureOfItsLook) {
    Button* b = button();
    EXPECT_EQ(b->getContentSize(), Size(120, 40));
    auto shown = [&] { return b->getRendererSprite()->getPictureName(); };
    EXPECT_EQ(shown(), "btn_normal");

    down(Vec2(60, 20));
    EXPECT_EQ(shown(), "btn_pressed");
    EXPECT_EQ(b->getContentSize(), Size(120, 40)); // the normal picture sets the size
    move(Vec2(500, 20));
    EXPECT_EQ(shown(), "btn_normal");
    up(Vec2(500, 20));

    b->setEnabled(false); // no disabled picture: the normal one stands in
    EXPECT_EQ(shown(), "btn_normal");
    b->loadTextureDisabled("btn_disabled", TextureResType::Plist);
    EXPECT_EQ(shown(), "btn_disabled");
    EXPECT_EQ(b->getCurrentFile(), "btn_disabled");
    b->setEnabled(true);
    EXPECT_EQ(shown(), "btn_normal");
}

TEST_F(ControlsTest, ButtonZoomsOnlyWhenAskedAndHonoursACustomSize) {
    Button* b = button();
    b->setTitleText("Play");
    EXPECT_EQ(b->getTitleRenderer()->getString(), "Play");
    EXPECT_EQ(b->getTitleRenderer()->getPosition(), Vec2(60, 20));

    down(Vec2(60, 20));
    EXPECT_EQ(b->getRendererSprite()->getScaleX(), 1.0f);
    up(Vec2(60, 20));

    b->setPressedActionEnabled(true);
    b->setZoomScale(0.2f);
    down(Vec2(60, 20));
    EXPECT_FLOAT_EQ(b->getRendererSprite()->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(b->getTitleRenderer()->getScale(), 1.2f);
    up(Vec2(60, 20));
    EXPECT_FLOAT_EQ(b->getRendererSprite()->getScaleX(), 1.0f);

    b->setContentSize(Size(240, 40));
    EXPECT_EQ(b->getContentSize(), Size(240, 40));
    EXPECT_FLOAT_EQ(b->getRendererSprite()->getScaleX(), 2.0f);
    EXPECT_EQ(b->getTitleRenderer()->getPosition(), Vec2(120, 20));
    b->loadTextureNormal("btn_disabled", TextureResType::Plist); // a custom size stays
    EXPECT_EQ(b->getContentSize(), Size(240, 40));
    b->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(b->getContentSize(), Size(120, 40));
}

TEST_F(ControlsTest, MissingPictureMeasuresAsNothing) {
    ui::ImageView* image = ui::ImageView::create("bar", TextureResType::Plist);
    EXPECT_EQ(image->getContentSize(), Size(200, 20));
    image->loadTexture("no_such_frame", TextureResType::Plist);
    EXPECT_EQ(image->getFile(), "no_such_frame");
    EXPECT_EQ(image->getContentSize(), Size());
}

TEST_F(ControlsTest, LoadingBarClampsItsPercent) {
    std::vector<std::string> logged;
    engine::Log::setSink([&](LogLevel, const std::string& line) { logged.push_back(line); });
    LoadingBar* bar = LoadingBar::create("bar", TextureResType::Plist, 250);
    EXPECT_EQ(bar->getPercent(), 100);
    struct Case {
        float in;
        float out;
    };
    for (const Case& c : {Case{-5, 0}, Case{42.5f, 42.5f}, Case{100.01f, 100},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        bar->setPercent(c.in);
        EXPECT_EQ(bar->getPercent(), c.out) << c.in;
    }
    EXPECT_EQ(logged.size(), 1u); // only the NaN
    engine::Log::setSink(nullptr);

    bar->setPercent(25);
    EXPECT_EQ(bar->getFilledRect(), Rect(0, 0, 50, 20));
    bar->setDirection(ui::LoadingBarDirection::Right);
    EXPECT_EQ(bar->getFilledRect(), Rect(150, 0, 50, 20));
}

TEST_F(ControlsTest, ProgressActionDrivesALoadingBar) {
    LoadingBar* bar = LoadingBar::create("bar", TextureResType::Plist, 0);
    scene_->addChild(bar);
    bar->runAction(ProgressTo::create(0.5f, 80));
    frames(30);
    EXPECT_FLOAT_EQ(bar->getPercent(), 80);
}

} // namespace
