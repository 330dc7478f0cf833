#include "engine/ui/ScrollView.h"

#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using engine::ui::ScrollView;
using engine::ui::ScrollViewEventType;

namespace {

// A 100 × 100 vertical view at the origin onto 100 × 400 of content; the top of the
// content shows first, so the container starts at y = −300.
class ScrollViewTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view_ = ScrollView::create();
        view_->setContentSize(Size(100, 100));
        view_->setInnerContainerSize(Size(100, 400));
        scene_->addChild(view_);
        view_->addEventListener([this](Ref*, ScrollViewEventType type) {
            switch (type) {
            case ScrollViewEventType::ContainerMoved:
                ++moves_;
                break;
            case ScrollViewEventType::Scrolling:
                ++scrolling_;
                break;
            case ScrollViewEventType::ScrollToTop:
                log_.push_back("top");
                break;
            case ScrollViewEventType::ScrollToBottom:
                log_.push_back("bottom");
                break;
            case ScrollViewEventType::ScrollingBegan:
                log_.push_back("began");
                break;
            case ScrollViewEventType::ScrollingEnded:
                log_.push_back("ended");
                break;
            case ScrollViewEventType::AutoscrollEnded:
                log_.push_back("autoscroll ended");
                break;
            default:
                log_.push_back("other");
                break;
            }
        });
    }
    float y() const { return view_->getInnerContainerPosition().y; }

    ScrollView* view_ = nullptr;
    int moves_ = 0;
    int scrolling_ = 0;
};

TEST_F(ScrollViewTest, ContainerPositionIsClampedSoTheContentCoversTheView) {
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -300));
    EXPECT_EQ(view_->getScrolledPercentVertical(), 0);

    struct Case {
        Vec2 asked;
        Vec2 got;
    };
    for (const Case& c :
         {Case{{0, -120}, {0, -120}}, Case{{50, 100}, {0, 0}}, Case{{-10, -1000}, {0, -300}}}) {
        view_->setInnerContainerPosition(c.asked);
        EXPECT_EQ(view_->getInnerContainerPosition(), c.got) << c.asked.x << "," << c.asked.y;
    }
    view_->jumpToPercentVertical(25);
    EXPECT_EQ(y(), -225);
    view_->jumpToPercentVertical(250); // past the bottom edge
    EXPECT_EQ(y(), 0);
    EXPECT_EQ(view_->getScrolledPercentVertical(), 100);

    // A taller content keeps its top edge where it was; a smaller one grows to the view.
    view_->jumpToTop();
    view_->setInnerContainerSize(Size(100, 600));
    EXPECT_EQ(y(), -500);
    view_->setInnerContainerSize(Size(40, 40));
    EXPECT_EQ(view_->getInnerContainerSize(), Size(100, 100));
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, TimedScrollLandsExactlyWhenItsTimeIsUp) {
    for (bool attenuated : {false, true}) {
        SCOPED_TRACE(attenuated ? "attenuated" : "linear");
        view_->jumpToTop();
        log_.clear();
        view_->scrollToBottom(0.5f, attenuated);
        frames(15);
        if (attenuated) {
            EXPECT_GT(y(), -150); // eases out: more than half the way at half the time
        } else {
            EXPECT_NEAR(y(), -150, 0.01);
        }
        frames(14);
        EXPECT_TRUE(view_->isAutoScrolling());
        EXPECT_LT(y(), 0);
        frames(1);
        EXPECT_EQ(y(), 0);
        EXPECT_FALSE(view_->isAutoScrolling());
        EXPECT_EQ(log_, (Log{"bottom", "autoscroll ended"}));
        frames(5);
        EXPECT_EQ(log_.size(), 2u);
    }
}

TEST_F(ScrollViewTest, TimedScrollTargetsAreClampedAndATouchStopsThem) {
    view_->scrollToPercentVertical(500, 0.25f, false);
    frames(15);
    EXPECT_EQ(y(), 0);

    view_->scrollToTop(1.0f, false);
    frames(10);
    log_.clear();
    down(Vec2(50, 50));
    EXPECT_FALSE(view_->isAutoScrolling());
    EXPECT_EQ(log_, (Log{"autoscroll ended"}));
    const float stoppedAt = y();
    frames(60);
    EXPECT_EQ(y(), stoppedAt);
    up(Vec2(50, 50));
}

TEST_F(ScrollViewTest, DragMovesTheContainerAndCancelsTheChildPress) {
    // An item 80 × 40 near the top of the content, on screen at y 10..50.
    box(view_, Rect(10, 310, 80, 40), "item");
    ASSERT_EQ(view_->getInnerContainer()->getChildrenCount(), 1u);

    tap(Vec2(50, 30)); // a plain tap still reaches the item
    EXPECT_EQ(log_, (Log{"item:Began", "item:Ended", "item:click"}));

    log_.clear();
    down(Vec2(50, 30));
    move(Vec2(52, 36)); // within the threshold: still a press
    EXPECT_EQ(y(), -300);
    move(Vec2(55, 45)); // past it: the drag takes over
    EXPECT_EQ(y(), -300);
    move(Vec2(80, 95)); // along y only: +50
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -250));
    up(Vec2(80, 95));
    EXPECT_EQ(log_, (Log{"item:Began", "item:Moved", "item:Canceled", "began", "ended"}));
    EXPECT_GT(scrolling_, 0);
}

TEST_F(ScrollViewTest, DragOnTheViewItselfStopsAtTheEdges) {
    down(Vec2(50, 80));
    move(Vec2(50, 60)); // starts the drag; pulling the top down goes nowhere
    move(Vec2(50, 10));
    EXPECT_EQ(y(), -300);
    EXPECT_EQ(moves_, 0);
    move(Vec2(50, 500)); // far past the bottom edge
    EXPECT_EQ(y(), 0);
    move(Vec2(50, 450)); // coming back responds at once
    EXPECT_EQ(y(), -50);
    move(Vec2(50, 600));
    up(Vec2(50, 600));
    EXPECT_EQ(log_, (Log{"began", "bottom", "bottom", "ended"}));
}

} // namespace
