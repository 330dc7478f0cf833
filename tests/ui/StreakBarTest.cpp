/*
 * Follows one coin run of the streak bar from its first step to the start of the next run. The
 * scene is built as text with six slots, bound to the bar, and given a prepared StreakRun through
 * copyRun. Steps go in through advance while frames() moves the reward and the pause between runs
 * along, and the fixture's coin total shows what was paid.
 */
#include "economy/ItemCoinCounter.h"
#include "engine/scene/CSLoader.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/ItemStreakBar.h"

#include <string>

namespace {

// panel (3) > background (425) and six slots 50 apart, right to left, each with a picture
// (386) and a frame (428); the reward picture (118) in its holder (173).
std::string barScene() {
    std::string slots;
    // Positions run from 250 for the first slot down to 0 for the sixth.
    for (int i = 1; i <= 6; ++i) {
        // Each piece starts with its own comma, because the slots are appended right after the
        // holder in the children list.
        slots += R"(, {"type": "Node", "name": "k_slot)" + std::to_string(i) +
                 R"(", "position": [)" + std::to_string(300 - 50 * i) +
                 R"(, 0], "children": [{"type": "Sprite", "name": "k_pic"},
                   {"type": "Sprite", "name": "k_frame"}]})";
    }
    return R"({"version": 1, "root": {"type": "Node", "name": "k_root", "children": [
      {"type": "Node", "name": "k_panel", "children": [
        {"type": "Panel", "name": "k_back", "size": [300, 60]},
        {"type": "Node", "name": "k_holder", "children": [{"type": "Sprite", "name": "k_reward"}]})" +
           slots + "]}]}}";
}

class StreakBarTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        const std::pair<int, const char*> names[] = {
            {3, "k_panel"},   {425, "k_back"},   {54, "k_slot"},   {386, "k_pic"},
            {428, "k_frame"}, {173, "k_holder"}, {118, "k_reward"}};
        for (const auto& [id, name] : names) {
            setUiName(id, name);
        }
        write("hud/streak.csb", barScene());
    }
    ItemStreakBar* bind() {
        engine::Node* node = engine::CSLoader::createNode("hud/streak.csb");
        scene_->addChild(node);
        ItemStreakBar* bar = ItemStreakBar::create();
        bar->bindNode(node, scene_);
        return bar;
    }
};

TEST_F(StreakBarTest, ACoinRunPaysOnceAndIgnoresStepsUntilTheNextRun) {
    ItemStreakBar* bar = bind();
    StreakRun coins;
    coins.newRound(95); // 4 long, 100 coins
    bar->copyRun(coins);
    // The background shrinks to the run's length, 4 slots of 50 each, and slots from index 4 on
    // are hidden.
    EXPECT_EQ(bar->getBackground()->getContentSize().width, 200);
    EXPECT_TRUE(bar->getSlot(3)->isVisible());
    EXPECT_FALSE(bar->getSlot(4)->isVisible());

    for (int i = 0; i < 4; ++i) {
        // Even the step that completes the run returns false here; the coins arrive later, during
        // the frames.
        EXPECT_FALSE(bar->advance(i % 4));
    }
    EXPECT_FALSE(bar->getRewardPicture()->isVisible());
    frames(30);
    // Half a second later the next run is still pending: steps change and pay nothing.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(bar->advance(1));
    }
    // Progress stays at 4 after five more steps: a finished run is full until the next one
    // replaces it.
    EXPECT_EQ(bar->run().progress(), 4);
    // This makes 70 frames since the last step, enough for the pause to end and the new run to
    // begin.
    frames(40);
    EXPECT_EQ(bar->run().progress(), 0);
    EXPECT_EQ(bar->run().length(), 5) << "cards follow coins";
    EXPECT_TRUE(bar->getRewardPicture()->isVisible());
    frames(180);
    // Starting from 5000, exactly one reward of 100 was added, so the extra steps did not pay
    // again.
    EXPECT_EQ(ItemCoinCounter::coins(), 5100);

    // A hidden bar takes no steps at all.
    bar->getParent()->getChildByName("k_root")->setVisible(false);
    EXPECT_FALSE(bar->advance(0));
    EXPECT_EQ(bar->run().progress(), 0);
}

} // namespace
