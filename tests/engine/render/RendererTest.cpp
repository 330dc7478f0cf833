// The renderer's walk over the node tree: the fixture scene read back from its PNG, drawing
// order, transforms, the design resolution, the camera and transitions.

#include "engine/director/TransitionFade.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/nodes/Camera.h"
#include "engine/nodes/Layer.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

class RendererTest : public RenderFixture {
protected:
    // Places a plain colour rectangle whose lower-left corner is r.origin in the parent's own
    // coordinates, so the parent's position, scale and visibility act on it too.
    LayerColor* layer(Node* parent, const Rect& r, Color4B colour, int z = 0) {
        LayerColor* l = LayerColor::create(colour, r.size.width, r.size.height);
        l->setPosition(r.origin);
        parent->addChild(l, z);
        return l;
    }
};

// Not black, so a pixel of this colour proves that the backdrop was drawn there and that nothing
// covered it later.
constexpr Color4B kBackdrop{0, 0, 80, 255};
constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kMagenta{255, 0, 255, 255};

TEST_F(RendererTest, FixtureSceneReadsBackFromItsPng) {
    // 8 × 4: left half red, right half blue.
    writePicture("pic.png", 8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
    writeSolid("bar.png", 20, 4, kWhite);

    // The low z keeps the backdrop under the nodes added after it with the default z of 0.
    layer(scene_, Rect(0, 0, kWidth, kHeight), kBackdrop, -10);
    layer(scene_, Rect(10, 10, 100, 60), Color4B(0, 200, 0, 255));

    // Scaled to 40 × 12, then turned clockwise: 12 wide, 40 high, the red half on top.
    Sprite* turned = Sprite::create("pic.png");
    turned->setPosition(170, 90);
    turned->setScale(5, 3);
    // Around (170, 90) the turned picture covers 164..176 × 70..110. Unturned it would cover
    // 150..190 × 84..96, so the probe at (182, 90) below would then hit blue instead of the
    // backdrop.
    turned->setRotation(90);
    scene_->addChild(turned);

    // The font file does not exist. The label has to appear all the same, and the miss has to be
    // logged.
    ui::Text* label = ui::Text::create("WIDE", "fonts/none.ttf", 24);
    label->setTextColor(kYellow);
    label->setPosition(Vec2(80, 150));
    scene_->addChild(label);

    ui::LoadingBar* bar = ui::LoadingBar::create("bar.png", 50);
    bar->setScale(4); // 80 × 16 around (250, 30)
    bar->setPosition(Vec2(250, 30));
    scene_->addChild(bar);

    Node* hidden = Node::create();
    hidden->setVisible(false);
    // The child itself is visible; it must stay away because its parent is hidden.
    layer(hidden, Rect(220, 120, 30, 30), kRed);
    scene_->addChild(hidden);
    layer(scene_, Rect(260, 120, 30, 30), kRed)->setOpacity(0);

    // A picture that went missing keeps its 8 × 4 size: an 80 × 30 box around (60, 100).
    Sprite* gone = Sprite::create("pic.png");
    gone->setTexture("gone.png");
    gone->setScale(10, 7.5f);
    gone->setPosition(60, 100);
    scene_->addChild(gone);

    render();
    const std::string png = (root_ / "frame.png").string();
    ASSERT_TRUE(renderer_->writePng(png));

    // The file is loaded by cairo and not read through pixelAt, so the check covers what writePng
    // put on disk.
    cairo_surface_t* file = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(file), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(file), kWidth);
    ASSERT_EQ(cairo_image_surface_get_height(file), kHeight);
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(file));
    const int stride = cairo_image_surface_get_stride(file) / 4;
    // Looks up a design point in the file, whose first row is the top one while design y grows
    // upwards: y = 30 lands in row 150. It relies on frame and design being the same size, and y
    // must be above 0, since y = 0 would give row 180, one past the last.
    auto px = [&](float x, float y) {
        const uint32_t p = data[int(std::floor(kHeight - y)) * stride + int(x)];
        return Color4B(p >> 16 & 0xff, p >> 8 & 0xff, p & 0xff, p >> 24);
    };
    // The wide tolerance of 60 lets the softened edges of letters count. Yellow over the backdrop
    // passes from about three quarters coverage, where red and green reach 195.
    auto inArea = [&](const Rect& r, Color4B c) {
        int n = 0;
        for (float y = r.minY(); y < r.maxY(); ++y) {
            for (float x = r.minX(); x < r.maxX(); ++x) {
                n += near(px(x, y), c, 60) ? 1 : 0;
            }
        }
        return n;
    };

    EXPECT_TRUE(near(px(60, 40), Color4B(0, 200, 0, 255)));
    EXPECT_TRUE(near(px(60, 76), kBackdrop)) << "between the layer and the box";
    EXPECT_TRUE(near(px(170, 100), kRed));
    EXPECT_TRUE(near(px(170, 80), kBlue));
    EXPECT_TRUE(near(px(182, 90), kBackdrop));
    EXPECT_TRUE(near(px(170, 114), kBackdrop));
    EXPECT_TRUE(near(px(220, 30), kWhite)) << "the filled half of the bar";
    EXPECT_TRUE(near(px(280, 30), kBackdrop)) << "the empty half of the bar";
    // The bar of 40 pixels is low so that the test does not hang on the exact shape of the
    // letters; the next check makes sure that no text spills out to the right.
    EXPECT_GT(inArea(Rect(56, 136, 48, 28), kYellow), 40) << "the label";
    EXPECT_EQ(inArea(Rect(110, 120, 50, 50), kYellow), 0);
    EXPECT_TRUE(near(px(235, 135), kBackdrop)) << "the hidden node";
    EXPECT_TRUE(near(px(275, 135), kBackdrop)) << "the node of opacity 0";
    // The box covers 20..100 × 85..115, so these two probes sit in its first and last pixel
    // columns. The one at (25, 90) is 5 points in from the nearest edges and must show what lies
    // beneath.
    EXPECT_TRUE(near(px(20, 100), kMagenta)) << "the missing picture's outline";
    EXPECT_TRUE(near(px(99, 100), kMagenta));
    EXPECT_TRUE(near(px(25, 90), kBackdrop)) << "the box is an outline";
    cairo_surface_destroy(file);

    EXPECT_EQ(countLines("missing font: fonts/none.ttf"), 1u) << allLines();
    EXPECT_EQ(countLines("missing file: gone.png"), 1u) << allLines();
}

TEST_F(RendererTest, ChildrenBelowZeroGoUnderTheirParentTheRestOverItInArrivalOrder) {
    writeSolid("white.png", 40, 40, kWhite);
    Sprite* parent = Sprite::create("white.png");
    parent->setPosition(100, 90); // 80..120 × 70..110
    scene_->addChild(parent);
    // Child positions count from the parent's lower-left corner at (80, 70), so this one covers
    // 60..100 × 80..100. The green one covers 110..150 and the blue one 110..130 over the same
    // height.
    layer(parent, Rect(-20, 10, 40, 20), kRed, -1); // pokes out on the left, under
    layer(parent, Rect(30, 10, 40, 20), kGreen, 1); // pokes out on the right, over
    layer(parent, Rect(30, 10, 20, 20), kBlue, 1);  // same z, later: over the green
    // Covers 90..100 × 95..105, wholly inside the parent. If the order were fixed when the child
    // is added, the white parent would hide it.
    layer(parent, Rect(10, 25, 10, 10), kRed, -5)->setLocalZOrder(5); // moved to the top

    render();
    EXPECT_TRUE(near(at(70, 90), kRed)) << "below-zero child outside its parent";
    EXPECT_TRUE(near(at(90, 90), kWhite)) << "the parent covers its below-zero child";
    EXPECT_TRUE(near(at(115, 90), kBlue)) << "later sibling of equal z on top";
    EXPECT_TRUE(near(at(135, 90), kGreen));
    EXPECT_TRUE(near(at(95, 100), kRed)) << "re-ordered to z 5";
}

TEST_F(RendererTest, TransformsComposeThroughTheTree) {
    writeSolid("white.png", 10, 10, kWhite);
    // Anchor at the bottom-left, scaled twice about it: 80..100 × 40..60.
    Node* holder = Node::create();
    holder->setPosition(40, 20);
    holder->setScale(2);
    scene_->addChild(holder);
    Sprite* corner = Sprite::create("white.png");
    // The holder's scale acts on the child's position as well as its size: 40 + 2 × 20 = 80 across
    // and 20 + 2 × 10 = 40 up, with a side of 20. The probes lie 2 points inside and outside the
    // edges.
    corner->setAnchorPoint(Vec2(0, 0));
    corner->setPosition(20, 10);
    holder->addChild(corner);

    // Skewed along x by 45°: the top edge leans right by the height.
    Sprite* skewed = Sprite::create("white.png");
    skewed->setAnchorPoint(Vec2(0, 0));
    skewed->setScale(1, 4); // 10 × 40 at 200..210 × 100..140
    // The skew acts before the scale, so the lean is measured on the picture's own 10 points and
    // not on the scaled 40. At y = 138 the own height is 9.5, which moves the row to 209.5..219.5
    // and puts the probe at x = 214 inside.
    skewed->setSkewX(45);
    skewed->setPosition(200, 100);
    scene_->addChild(skewed);

    // Nothing of a node scaled to zero shows, and drawing goes on after it.
    Node* flat = Node::create();
    // A scale of zero gives a matrix that cannot be inverted; the green layer added afterwards
    // shows that the walk survives it.
    flat->setScale(0);
    layer(flat, Rect(0, 0, 50, 50), kRed);
    scene_->addChild(flat);
    layer(scene_, Rect(280, 150, 20, 20), kGreen);

    render();
    EXPECT_TRUE(near(at(82, 42), kWhite));
    EXPECT_TRUE(near(at(98, 58), kWhite));
    EXPECT_TRUE(near(at(78, 50), kBlack));
    EXPECT_TRUE(near(at(102, 50), kBlack));
    EXPECT_TRUE(near(at(205, 102), kWhite));
    EXPECT_TRUE(near(at(205, 135), kBlack)) << "the skewed top has moved right";
    EXPECT_TRUE(near(at(214, 138), kWhite));
    EXPECT_TRUE(near(at(290, 160), kGreen));
    EXPECT_TRUE(lines_.empty()) << allLines();
}

TEST_F(RendererTest, ExactFitStretchesTheDesignOverTheFrame) {
    setView(Size(480, 90), Size(160, 90)); // three times as wide, as high
    Scene* scene = Scene::create();
    layer(scene, Rect(0, 0, 80, 45), kRed);
    Director::getInstance()->replaceScene(scene);
    // One pass of the main loop lets the new scene take over before it is rendered.
    frames(1);
    render();
    ASSERT_EQ(renderer_->width(), 480);
    ASSERT_EQ(renderer_->height(), 90);
    // pixelAt counts rows from the top of the frame. The red layer becomes 240 × 45 at the lower
    // left, so it fills columns 0..239 and rows 45..89, and the probes stand 5 pixels either side
    // of those edges.
    EXPECT_TRUE(near(renderer_->pixelAt(235, 85), kRed));
    EXPECT_TRUE(near(renderer_->pixelAt(245, 85), kBlack));
    EXPECT_TRUE(near(renderer_->pixelAt(235, 40), kBlack));
    EXPECT_TRUE(near(renderer_->pixelAt(2, 50), kRed));
}

TEST_F(RendererTest, TheViewCentresOnTheDefaultCamera) {
    layer(scene_, Rect(100, 80, 20, 20), kRed);
    // Moving the camera 30 to the right shifts the picture 30 to the left: the layer at 100..120
    // shows at 70..90, and its old place at x = 110 is empty.
    scene_->getDefaultCamera()->setPosition(kWidth / 2 + 30, kHeight / 2);
    render();
    EXPECT_TRUE(near(at(80, 90), kRed));
    EXPECT_TRUE(near(at(110, 90), kBlack));
}

TEST_F(RendererTest, AFadeShowsItsSceneUnderTheFadeColour) {
    layer(scene_, Rect(0, 0, kWidth, kHeight), kRed);
    Scene* next = Scene::create();
    layer(next, Rect(0, 0, kWidth, kHeight), kBlue);
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, next, Color3B::white()));

    struct Moment {
        int frames;
        Color4B shown;
    };
    // The steps add up to 16, 26 and 46 frames of a fade that lasts 60. The old scene shows in the
    // first half and the next one in the second.
    for (const Moment m : {Moment{16, kRed}, Moment{10, kRed}, Moment{20, kBlue}}) {
        frames(m.frames);
        auto* fade = dynamic_cast<TransitionFade*>(Director::getInstance()->getRunningScene());
        ASSERT_NE(fade, nullptr);
        // The opacity is asked of the fade and not worked out here, so the test checks the
        // blending without fixing the fade's exact timing. The bounds rule out a fully clear or
        // fully white picture, which would prove nothing about the mix.
        const int a = fade->getFadeOpacity();
        ASSERT_GT(a, 0);
        ASSERT_LT(a, 255);
        render();
        // Blends towards white: at an opacity of 136, a channel of 0 becomes 136 and one of 255
        // stays 255, so red shows as (255, 136, 136).
        auto mix = [a](uint8_t c) { return uint8_t((c * (255 - a) + 255 * a) / 255); };
        EXPECT_TRUE(near(at(160, 90), Color4B(mix(m.shown.r), mix(m.shown.g), mix(m.shown.b), 255)))
            << "fade opacity " << a;
    }
    // Now 66 frames in, past the end of the fade.
    frames(20);
    render();
    EXPECT_TRUE(near(at(160, 90), kBlue)) << "after the fade";
}

TEST_F(RendererTest, EffectsDrawNothingButTheirChildrenDo) {
    ParticleSystem* sparks = ParticleSystem::create("fx/none.plist");
    sparks->setPosition(100, 100);
    scene_->addChild(sparks);
    layer(sparks, Rect(0, 0, 10, 10), kGreen);
    render();
    EXPECT_TRUE(near(at(105, 105), kGreen));
    // The square to the lower left of the effect touches its position but not the child, so a lit
    // pixel here would come from the effect itself.
    EXPECT_EQ(count(Rect(80, 80, 20, 20), [](Color4B c) { return c.r || c.g || c.b; }), 0);
}

TEST_F(RendererTest, EachFrameFlushesTheDrawCommands) {
    // The result tells the order apart: early then late gives 0 × 10 + 1 = 1, while the order of
    // arrival would give 1 × 10 = 10.
    int ran = 0;
    DrawCommandQueue::getInstance()->addCommand(DrawCommand(
        1, [&ran] { ++ran; }, "late"));
    DrawCommandQueue::getInstance()->addCommand(DrawCommand(
        0, [&ran] { ran *= 10; }, "early"));
    render();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(DrawCommandQueue::getInstance()->size(), 0u);
    EXPECT_EQ(DrawCommandQueue::getInstance()->getLastFlushedLabels(),
              (std::vector<std::string>{"early", "late"}));
}

TEST_F(RendererTest, AFrameThatCannotBeWrittenIsLogged) {
    render();
    // The folders do not exist and writePng must not be expected to make them; it reports the
    // failure by its result as well as in the log.
    EXPECT_FALSE(renderer_->writePng((root_ / "no/such/folder/frame.png").string()));
    EXPECT_EQ(countLines("renderer: cannot write"), 1u) << allLines();
}

} // namespace
