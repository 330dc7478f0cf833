// Pictures: sheet frames, tint and opacity, missing pictures, loading bars and layouts.

#include "engine/nodes/Layer.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Color4B kMagenta{255, 0, 255, 255};

class PictureTest : public RenderFixture {
protected:
    Sprite* add(Sprite* sprite, Vec2 position, float scale = 1) {
        sprite->setPosition(position);
        sprite->setScale(scale);
        scene_->addChild(sprite);
        return sprite;
    }

    // A 16 × 16 page with two frames:
    //  "turned.png" is 8 × 4 upright (left half red, right half blue, the top row green) stored
    //  turned clockwise at {{4,2},{4,8}}: its left half is the top of the stored rectangle and
    //  its top row the rectangle's right column;
    //  "trimmed.png" is a 4 × 4 green square cut from an 8 × 4 original whose centre it sits
    //  2 to the right of.
    void writeSheet() {
        writePicture("ui/sheet.png", 16, 16, [](int x, int y) {
            if (x >= 4 && x < 8 && y >= 2 && y < 10) {
                return x == 7 ? kGreen : y < 6 ? kRed : kBlue;
            }
            if (x >= 10 && x < 14 && y < 4) {
                return kGreen;
            }
            return Color4B(255, 255, 255, 255); // bleeding of the page would show as white
        });
        writeFile("ui/sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>turned.png</key><dict>
      <key>frame</key><string>{{4,2},{4,8}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{8,4}</string>
    </dict>
    <key>trimmed.png</key><dict>
      <key>frame</key><string>{{10,0},{4,4}}</string>
      <key>offset</key><string>{2,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{8,4}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)");
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist"))
            << allLines();
    }
};

TEST_F(PictureTest, SheetFramesComeOutUprightAndInPlace) {
    writeSheet();
    // 40 × 20 around (80, 90): red on the left, blue on the right.
    add(Sprite::createWithSpriteFrameName("turned.png"), Vec2(80, 90), 5);
    // Content 40 × 20 around (200, 90), i.e. 180..220; the square fills 200..220.
    add(Sprite::createWithSpriteFrameName("trimmed.png"), Vec2(200, 90), 5);
    // Mirrored, the square moves to the other side: 260..280 of 260..300.
    add(Sprite::createWithSpriteFrameName("trimmed.png"), Vec2(280, 90), 5)->setFlippedX(true);
    render();

    EXPECT_TRUE(near(at(64, 90), kRed));
    EXPECT_TRUE(near(at(96, 90), kBlue));
    EXPECT_TRUE(near(at(70, 98), kGreen)) << "the top row";
    EXPECT_TRUE(near(at(70, 93), kRed));
    EXPECT_TRUE(near(at(90, 82), kBlue)) << "bottom right";
    EXPECT_TRUE(near(at(80, 104), kBlack));
    EXPECT_TRUE(near(at(190, 90), kBlack)) << "the trimmed-away part of the original";
    EXPECT_TRUE(near(at(210, 90), kGreen));
    EXPECT_TRUE(near(at(270, 90), kGreen));
    EXPECT_TRUE(near(at(290, 90), kBlack));
    EXPECT_EQ(count(Rect(175, 70, 130, 40), [](Color4B c) { return c.r > 0; }), 0)
        << "no pixel of the page around a frame bleeds in";
}

TEST_F(PictureTest, DisplayedColourTintsAndDisplayedOpacityFades) {
    writeSolid("white.png", 20, 20, kWhite);
    writeSolid("ghost.png", 20, 20, Color4B(255, 255, 255, 128));

    add(Sprite::create("white.png"), Vec2(30, 30))->setColor(Color3B(255, 0, 0));
    // A half-transparent picture keeps its alpha under a tint.
    add(Sprite::create("ghost.png"), Vec2(70, 30))->setColor(Color3B(0, 255, 0));
    add(Sprite::create("white.png"), Vec2(110, 30))->setOpacity(128);

    // Sprites pass opacity and colour on to their children…
    Sprite* parent = add(Sprite::create("white.png"), Vec2(150, 30));
    parent->setOpacity(128);
    parent->setColor(Color3B(0, 0, 255));
    Sprite* child = Sprite::create("white.png");
    child->setPosition(10, 50); // at (150, 70)
    parent->addChild(child);

    // …a plain node does not.
    Node* plain = Node::create();
    plain->setOpacity(0);
    scene_->addChild(plain);
    Sprite* shown = Sprite::create("white.png");
    shown->setPosition(190, 30);
    plain->addChild(shown);

    LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 128), 20, 20);
    layer->setPosition(220, 20);
    scene_->addChild(layer);
    render();

    EXPECT_TRUE(near(at(30, 30), kRed));
    EXPECT_TRUE(near(at(70, 30), Color4B(0, 128, 0, 255)));
    EXPECT_TRUE(near(at(110, 30), Color4B(128, 128, 128, 255)));
    EXPECT_TRUE(near(at(150, 30), Color4B(0, 0, 128, 255)));
    EXPECT_TRUE(near(at(150, 70), Color4B(0, 0, 128, 255))) << "cascaded to the child";
    EXPECT_TRUE(near(at(190, 30), kWhite)) << "a plain node keeps its opacity to itself";
    EXPECT_TRUE(near(at(230, 30), Color4B(128, 0, 0, 255)));
}

TEST_F(PictureTest, AMissingPictureIsAnOutlinedBoxWithItsName) {
    writeSolid("white.png", 10, 10, kWhite);
    // A JPEG start and frame header: 40 × 30.
    writeFile("photo.jpg", std::string("\xff\xd8\xff\xc0\x00\x11\x08\x00\x1e\x00\x28\x03", 12) +
                               std::string(16, '\0'));

    // Switched to a missing file: the box keeps the old size, 60 × 60 around (50, 90).
    Sprite* switched = add(Sprite::create("white.png"), Vec2(50, 90), 6);
    switched->setTexture("lost.png");
    // Never found: no size, so the box is sized to the name and centred on the sprite.
    Sprite* unsized = add(Sprite::createWithSpriteFrameName("nowhere.png"), Vec2(160, 90));
    // A JPEG has a size but is not drawn here.
    add(Sprite::create("photo.jpg"), Vec2(260, 90));
    Sprite* faded = add(Sprite::createWithSpriteFrameName("nowhere.png"), Vec2(160, 30));
    faded->setOpacity(0);

    render();
    render();
    auto magenta = [](Color4B c) { return c.r > 200 && c.g < 60 && c.b > 200; };
    EXPECT_TRUE(near(at(20.5f, 90), kMagenta)) << "left edge";
    EXPECT_TRUE(near(at(79.5f, 90), kMagenta)) << "right edge";
    EXPECT_TRUE(near(at(50, 60.5f), kMagenta)) << "bottom edge";
    EXPECT_TRUE(near(at(25, 65), kBlack)) << "inside, away from the name";
    EXPECT_GT(count(Rect(30, 84, 40, 12), magenta), 10) << "the name";
    EXPECT_GT(count(Rect(120, 78, 80, 24), magenta), 40) << "a box around the name";
    EXPECT_GT(count(Rect(245, 75, 30, 30), magenta), 10) << "the JPEG";
    EXPECT_EQ(count(Rect(100, 15, 120, 30), magenta), 0) << "opacity 0";
    (void)unsized;

    EXPECT_EQ(countLines("JPEG"), 1u) << allLines();
    EXPECT_EQ(renderer_->images().size(), 1u) << "the JPEG is looked at once in two frames";
}

TEST_F(PictureTest, ALoadingBarShowsItsPercentFromItsStartingSide) {
    writeSolid("bar.png", 100, 10, kWhite);
    struct Case {
        ui::LoadingBarDirection direction;
        float percent;
        float firstLit; // design x of the first lit column, -1 for none
        float lastLit;
    };
    const Case cases[] = {
        {ui::LoadingBarDirection::Left, 50, 110, 159},
        {ui::LoadingBarDirection::Right, 25, 185, 209},
        {ui::LoadingBarDirection::Left, 0, -1, -1},
        {ui::LoadingBarDirection::Right, 100, 110, 209},
    };
    ui::LoadingBar* bar = ui::LoadingBar::create("bar.png", 0);
    bar->setPosition(Vec2(160, 90)); // 110..210
    scene_->addChild(bar);
    for (const Case& c : cases) {
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        render();
        float first = -1;
        float last = -1;
        for (float x = 100.5f; x < 220; ++x) {
            if (near(at(x, 90), kWhite, 10)) {
                first = first < 0 ? x - 0.5f : first;
                last = x - 0.5f;
            }
        }
        EXPECT_EQ(first, c.firstLit) << c.percent << "%";
        EXPECT_EQ(last, c.lastLit) << c.percent << "%";
    }
}

TEST_F(PictureTest, LayoutsDrawTheirBackgroundAndClipWhenAsked) {
    writeSolid("panel.png", 4, 4, kBlue);
    auto panel = [&](Vec2 at, bool clip) {
        ui::Layout* layout = ui::Layout::create();
        layout->setContentSize(Size(40, 40));
        layout->setPosition(at);
        layout->setBackGroundColorType(ui::BackGroundColorType::Solid);
        layout->setBackGroundColor(Color3B(0, 255, 0));
        layout->setClippingEnabled(clip);
        LayerColor* spill = LayerColor::create(kRed, 20, 60); // over the top edge
        spill->setPosition(0, 0);
        layout->addChild(spill, -1); // still above the background
        scene_->addChild(layout);
        return layout;
    };
    panel(Vec2(20, 20), true);
    panel(Vec2(100, 20), false);

    // A picture background is stretched over the layout.
    ui::Layout* pictured = ui::Layout::create();
    pictured->setContentSize(Size(40, 20));
    pictured->setPosition(Vec2(180, 20));
    pictured->setBackGroundImage("panel.png");
    scene_->addChild(pictured);

    // A scroll view shows its content through its own rectangle only.
    ui::ScrollView* view = ui::ScrollView::create();
    view->setContentSize(Size(40, 40));
    view->setInnerContainerSize(Size(40, 120));
    view->setPosition(Vec2(260, 20));
    LayerColor* content = LayerColor::create(kWhite, 40, 120);
    content->setPosition(0, 0);
    view->addChild(content);
    scene_->addChild(view);
    render();

    EXPECT_TRUE(near(at(30, 30), kRed));
    EXPECT_TRUE(near(at(50, 30), kGreen));
    EXPECT_TRUE(near(at(30, 70), kBlack)) << "clipped at the top";
    EXPECT_TRUE(near(at(110, 70), kRed)) << "no clipping";
    EXPECT_TRUE(near(at(182, 22), kBlue));
    EXPECT_TRUE(near(at(218, 38), kBlue));
    EXPECT_TRUE(near(at(280, 40), kWhite));
    EXPECT_TRUE(near(at(280, 70), kBlack)) << "the scroll view's content above it";
    EXPECT_TRUE(near(at(280, 10), kBlack)) << "and below it";
}

} // namespace
