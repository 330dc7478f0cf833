#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include "tests/engine/ui/UiFixture.h"

#include <functional>

using namespace engine;
using engine::ui::Widget;

namespace {

// Two overlapping widgets: `back` covers (0,0)-(100,100), `front` (50,50)-(150,150) and is
// drawn later, so (75,75) hits both.
class WidgetTouchTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        back_ = box(scene_, Rect(0, 0, 100, 100), "back");
        front_ = box(scene_, Rect(50, 50, 100, 100), "front");
    }
    static constexpr Vec2 kOverlap{75, 75};
    Widget* back_ = nullptr;
    Widget* front_ = nullptr;
};

TEST_F(WidgetTouchTest, FrontMostWidgetTakesTheTouchAndSwallowsIt) {
    tap(kOverlap);
    EXPECT_EQ(log_, (Log{"front:Began", "front:Ended", "front:click"}));

    log_.clear();
    tap(Vec2(25, 25)); // back only
    EXPECT_EQ(log_, (Log{"back:Began", "back:Ended", "back:click"}));

    // Drawing order, not order of creation, decides who is in front.
    log_.clear();
    back_->setLocalZOrder(5);
    tap(kOverlap);
    EXPECT_EQ(log_, (Log{"back:Began", "back:Ended", "back:click"}));
}

TEST_F(WidgetTouchTest, NonSwallowingWidgetLetsTheOneBehindHearToo) {
    front_->setSwallowTouches(false);
    EXPECT_FALSE(front_->isSwallowTouches());
    tap(kOverlap);
    EXPECT_EQ(log_, (Log{"front:Began", "back:Began", "front:Ended", "front:click", "back:Ended",
                         "back:click"}));
}

TEST_F(WidgetTouchTest, SecondFingerOnAHeldWidgetIsNotASecondPress) {
    down(kOverlap, 0);
    down(kOverlap, 1); // covered by the held widget: the one behind does not get it either
    up(kOverlap, 1);
    up(kOverlap, 0);
    EXPECT_EQ(log_, (Log{"front:Began", "front:Ended", "front:click"}));
}

TEST_F(WidgetTouchTest, WhoClaimsTheTouch) {
    struct Case {
        const char* what;
        std::function<void()> setup; // runs on a fresh pair
        const char* claimer;         // nullptr: nobody
    };
    const Case cases[] = {
        {"plain", [] {}, "front"},
        {"front hidden", [this] { front_->setVisible(false); }, "back"},
        {"front transparent", [this] { front_->setOpacity(0); }, "front"},
        {"front disabled", [this] { front_->setEnabled(false); }, "back"},
        {"front not touch-enabled", [this] { front_->setTouchEnabled(false); }, "back"},
        {"front under a hidden node",
         [this] {
             Node* holder = Node::create();
             scene_->addChild(holder);
             RefPtr<Widget> keep(front_);
             front_->removeFromParent(false);
             holder->addChild(front_);
             holder->setVisible(false);
         },
         "back"},
        {"front under a disabled widget",
         [this] {
             Widget* holder = Widget::create();
             holder->setAnchorPoint(Vec2(0, 0));
             scene_->addChild(holder);
             RefPtr<Widget> keep(front_);
             front_->removeFromParent(false);
             holder->addChild(front_);
             holder->setEnabled(false);
         },
         "back"},
        {"both disabled",
         [this] {
             front_->setEnabled(false);
             back_->setEnabled(false);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.setup();
        log_.clear();
        down(kOverlap);
        if (c.claimer) {
            EXPECT_EQ(log_, (Log{std::string(c.claimer) + ":Began"}));
        } else {
            EXPECT_TRUE(log_.empty());
        }
        up(kOverlap);
    }
}

TEST_F(WidgetTouchTest, ReleaseInsideEndsAndClicksReleaseOutsideCancels) {
    down(Vec2(120, 120));
    EXPECT_TRUE(front_->isHighlighted());
    move(Vec2(300, 300));
    EXPECT_FALSE(front_->isHighlighted());
    move(Vec2(130, 130)); // back inside before letting go
    EXPECT_TRUE(front_->isHighlighted());
    up(Vec2(130, 130));
    EXPECT_FALSE(front_->isHighlighted());
    EXPECT_EQ(log_,
              (Log{"front:Began", "front:Moved", "front:Moved", "front:Ended", "front:click"}));
    EXPECT_EQ(front_->getTouchBeganPosition(), Vec2(120, 120));
    EXPECT_EQ(front_->getTouchEndPosition(), Vec2(130, 130));

    log_.clear();
    down(Vec2(120, 120));
    up(Vec2(300, 300)); // no move in between: the release point alone decides
    EXPECT_EQ(log_, (Log{"front:Began", "front:Canceled"}));
    EXPECT_FALSE(front_->isHighlighted());
}

TEST_F(WidgetTouchTest, HitTestGoesThroughTheWholeWorldTransform) {
    Node* parent = Node::create();
    parent->setPosition(200, 200);
    parent->setScale(2);
    scene_->addChild(parent);
    Widget* w = Widget::create(); // 20 × 10, anchored at its centre
    w->setContentSize(Size(20, 10));
    parent->addChild(w);

    struct Probe {
        Vec2 world;
        bool hit;
    };
    // Scaled by 2 about (200,200): covers x 180..220, y 190..210.
    for (const Probe& p :
         {Probe{{219, 209}, true}, Probe{{221, 200}, false}, Probe{{200, 189}, false}}) {
        EXPECT_EQ(w->hitTest(p.world), p.hit) << p.world.x << "," << p.world.y;
    }
    // Turned by 90 degrees it stands upright: x 190..210, y 180..220.
    w->setRotation(90);
    for (const Probe& p : {Probe{{200, 219}, true}, Probe{{219, 200}, false}}) {
        EXPECT_EQ(w->hitTest(p.world), p.hit) << p.world.x << "," << p.world.y;
    }
    // Skewed along x by 45 degrees the top edge shifts right by the height.
    w->setRotation(0);
    w->setSkewX(45);
    EXPECT_TRUE(w->hitTest(Vec2(225, 209)));
    EXPECT_FALSE(w->hitTest(Vec2(181, 209)));
    // Turned edge-on, or scaled to nothing while it pops in, it covers (next to) nothing.
    w->setSkewX(0);
    w->setRotation3D(Vec3(0, 90, 0));
    EXPECT_FALSE(w->hitTest(Vec2(201, 200)));
    w->setRotation3D(Vec3());
    w->setScale(0);
    EXPECT_FALSE(w->hitTest(Vec2(200, 200)));
    EXPECT_FALSE(w->hitTest(Vec2(5, 5))); // where an identity inverse would land
}

TEST_F(WidgetTouchTest, ClippingPanelCutsTouchesOffOutsideItsRectangle) {
    ui::Layout* panel = ui::Layout::create();
    panel->setContentSize(Size(100, 100));
    panel->setPosition(300, 0);
    scene_->addChild(panel);
    box(panel, Rect(50, 50, 100, 100), "inner"); // sticks out of the panel
    panel->setClippingEnabled(true);

    tap(Vec2(375, 75));
    EXPECT_EQ(log_, (Log{"inner:Began", "inner:Ended", "inner:click"}));
    log_.clear();
    tap(Vec2(425, 125)); // on the widget, outside the panel
    EXPECT_TRUE(log_.empty());

    panel->setClippingEnabled(false);
    tap(Vec2(425, 125));
    EXPECT_EQ(log_, (Log{"inner:Began", "inner:Ended", "inner:click"}));
}

TEST_F(WidgetTouchTest, WidgetRemovedInsideItsOwnCallbacksIsSafe) {
    // Removed (and cleaned up) when the touch ends: the click still follows, then the widget
    // goes with the frame.
    front_->addTouchEventListener([this](Ref* sender, ui::TouchEventType type) {
        log_.push_back(type == ui::TouchEventType::Ended ? "ended" : "other");
        if (type == ui::TouchEventType::Ended) {
            static_cast<Widget*>(sender)->removeFromParent();
            front_ = nullptr;
        }
    });
    tap(kOverlap);
    EXPECT_EQ(log_, (Log{"other", "ended", "front:click"}));
    frames(1);
    log_.clear();
    tap(kOverlap);
    EXPECT_EQ(log_, (Log{"back:Began", "back:Ended", "back:click"}));

    // Removed when the touch begins: the rest of that touch goes nowhere.
    log_.clear();
    back_->addTouchEventListener([this](Ref* sender, ui::TouchEventType type) {
        log_.push_back(type == ui::TouchEventType::Began ? "began" : "other");
        static_cast<Widget*>(sender)->removeFromParent();
        back_ = nullptr;
    });
    down(Vec2(25, 25));
    frames(1);
    move(Vec2(26, 26));
    up(Vec2(26, 26));
    EXPECT_EQ(log_, (Log{"began"}));
}

TEST_F(WidgetTouchTest, WidgetAddedAgainAfterCleanupListensAgain) {
    RefPtr<Widget> keep(front_);
    front_->removeFromParent(); // cleanup drops its listener
    frames(1);
    scene_->addChild(front_);
    log_.clear();
    tap(kOverlap);
    EXPECT_EQ(log_, (Log{"front:Began", "front:Ended", "front:click"}));
}

} // namespace
