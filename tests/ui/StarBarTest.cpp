/*
 * Tests the star scale first as plain arithmetic and then through the bar that draws it.
 * StarThresholds turns three scores into mark positions, percentages and star counts; ItemStarBar
 * reads LevelData::starScores, climbs towards the score frame by frame and lights the stars it
 * passes. The score, the star count and the thresholds are static, so their order matters: scores
 * are set before a bar is bound and cleared afterwards.
 */
#include "cardgame/LevelData.h"
#include "engine/scene/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/ItemStarBar.h"
#include "ui/StarThresholds.h"

#include <vector>

namespace {

TEST(StarThresholdsTest, MarksStarsAndPercentages) {
    // The last score is the full width of 198, so 100 of 300 gives 66, and 150 of 300 is 50 %.
    const StarThresholds t({100, 200, 300});
    EXPECT_TRUE(t.isUsable());
    EXPECT_EQ(t.markX(0), 66);
    EXPECT_EQ(t.markX(1), 132);
    EXPECT_EQ(t.markX(2), 198);
    EXPECT_FLOAT_EQ(t.percentOf(150), 50);
    EXPECT_EQ(t.starsFor(250, 0), 2);
    EXPECT_EQ(t.starsFor(50, 0), 0);
    // The second argument is the number of stars already held, and the result is never less than
    // that.
    EXPECT_EQ(t.starsFor(50, 3), 3) << "never lowered";
    EXPECT_EQ(t.starsFor(300, 1), 3);
}

TEST(StarThresholdsTest, ListsWithoutAScaleCountAsAFullBar) {
    // A scale needs three scores and a last one above zero, since every position and percentage is
    // divided by it.
    const std::vector<std::vector<int>> lists = {
        {}, {100}, {100, 200}, {100, 200, 0}, {100, 200, -5}};
    for (const auto& list : lists) {
        const StarThresholds t(list);
        EXPECT_FALSE(t.isUsable()) << list.size();
        EXPECT_EQ(t.percentOf(0), 100);
        EXPECT_EQ(t.starPercent(2), 100);
        // Without a scale even the first mark goes to the far end, and a score of 0 earns all
        // three stars.
        EXPECT_EQ(t.markX(0), 198);
        EXPECT_EQ(t.starsFor(0, 0), 3);
    }
}

// A star bar: panel (9) > bar (433), marker (203), marks "s_mark1".."s_mark3".
const char* const kBarScene = R"({"version": 1, "root": {"type": "Node", "name": "s_root",
  "children": [{"type": "Node", "name": "s_panel", "children": [
    {"type": "LoadingBar", "name": "s_bar", "size": [200, 20]},
    {"type": "Sprite", "name": "s_marker"},
    {"type": "Node", "name": "s_mark1"}, {"type": "Node", "name": "s_mark2"},
    {"type": "Node", "name": "s_mark3"}]}]}})";

class StarBarTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        setUiName(9, "s_panel");
        setUiName(433, "s_bar");
        setUiName(203, "s_marker");
        // This entry is only a prefix: the scene's marks are named with 1, 2 or 3 appended.
        setUiName(435, "s_mark");
        setUiName(436, "hud/star_light.csb");
        write("hud/bar.csb", kBarScene);
        write("hud/star_light.csb", R"({"version": 1, "root": {"type": "Node"}})");
    }
    void TearDown() override {
        LevelData::starScores.clear();
        GameUiFixture::TearDown();
    }
    ItemStarBar* bind() {
        engine::Node* node = engine::CSLoader::createNode("hud/bar.csb");
        scene_->addChild(node);
        ItemStarBar* bar = ItemStarBar::create();
        bar->bindNode(node, scene_);
        return bar;
    }
    // Counts the marks that hold a light, each comparison adding 0 or 1.
    static int lights(ItemStarBar* bar) {
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            n += bar->getStarMark(i)->getChildByName("NodeGameStarLight") != nullptr;
        }
        return n;
    }
};

TEST_F(StarBarTest, TheBarClimbsToTheScoreAndLightsTheStarsItPasses) {
    LevelData::starScores = {100, 200, 300};
    ItemStarBar* bar = bind();
    EXPECT_EQ(ItemStarBar::getInstance(), bar);
    EXPECT_EQ(bar->getStarMark(1)->getPositionX(), 132);
    ItemStarBar::addScore(250);
    frames(60); // 20 % a second: 20 % after one second
    EXPECT_NEAR(bar->getBar()->getPercent(), 20, 0.5);
    EXPECT_TRUE(bar->getMarker()->isVisible());
    // The target is 250 / 300, about 83.3 %, which takes some 250 frames at 20 % a second. After
    // 300 in all the bar must have stopped there and not run on to 100.
    frames(240);
    EXPECT_NEAR(bar->getBar()->getPercent(), 250.0 / 3, 0.5);
    EXPECT_EQ(ItemStarBar::stars(), 2);
    EXPECT_EQ(lights(bar), 2);

    // Reset takes effect at once: no frame is run before the score, stars, bar and lights are
    // checked.
    ItemStarBar::reset();
    EXPECT_EQ(ItemStarBar::score, 0);
    EXPECT_EQ(ItemStarBar::stars(), 0);
    EXPECT_EQ(bar->getBar()->getPercent(), 0);
    EXPECT_EQ(lights(bar), 0);
}

TEST_F(StarBarTest, ALevelWithoutStarScoresShowsAFullBar) {
    // Covers both ways of having no scale: no scores at all, and three of which the last is 0.
    for (const std::vector<int>& list : std::vector<std::vector<int>>{{}, {50, 100, 0}}) {
        LevelData::starScores = list;
        ItemStarBar* bar = bind();
        frames(400);
        EXPECT_EQ(bar->getBar()->getPercent(), 100);
        EXPECT_EQ(ItemStarBar::stars(), 3);
        EXPECT_EQ(lights(bar), 3);
        // The score alone would give no stars, so recomputing must not take the full bar's three
        // away.
        ItemStarBar::updateStars();
        EXPECT_EQ(ItemStarBar::stars(), 3);
    }
}

} // namespace
