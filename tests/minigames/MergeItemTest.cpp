#include "minigames/merge/NodeMergeItem.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {

class MergeItemTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        NodeMergeItem::bubblesEndTime.clear();
    }
    void TearDown() override {
        NodeMergeItem::bubblesEndTime.clear();
        MiniGameFixture::TearDown();
    }
};

TEST(MergeItem, PicturesAndBubbleResults) {
    EXPECT_EQ(NodeMergeItem::spriteName(1, 5), "avoid/waiter/1_sand5.png");
    EXPECT_EQ(NodeMergeItem::spriteName(15, 2), "avoid/waiter/15_magicstone2.png");
    EXPECT_EQ(NodeMergeItem::spriteName(0, 3), "avoid/waiter/null.png");
    EXPECT_EQ(NodeMergeItem::spriteName(4, 0), "avoid/waiter/null.png");
    EXPECT_EQ(NodeMergeItem::spriteName(16, 1), "avoid/waiter/null.png");
    EXPECT_TRUE(NodeMergeItem::isBubbleResult(14, 12));
    EXPECT_TRUE(NodeMergeItem::isBubbleResult(1, 5));
    EXPECT_FALSE(NodeMergeItem::isBubbleResult(1, 6));
}

TEST(MergeItem, MergeRaisesTheLevelOrMovesOnToAHigherChain) {
    NodeMergeItem::Result r;
    ASSERT_TRUE(NodeMergeItem::mergeResult(3, 4, 8, 0, r));
    EXPECT_EQ(r.kind, 3);
    EXPECT_EQ(r.level, 5);
    // Two level-7 sand items (sand tops at 7), 8 chains open: level 8 of a chain whose top
    // lies above 7, the first from the drawn start round.
    for (long draw = 0; draw < 16; ++draw) {
        ASSERT_TRUE(NodeMergeItem::mergeResult(1, 7, 8, draw, r)) << draw;
        EXPECT_EQ(r.level, 8);
        EXPECT_GE(r.kind, 2);
        EXPECT_LE(r.kind, 8);
        const int expected = draw % 8 == 0 ? 2 : static_cast<int>(draw % 8) + 1;
        EXPECT_EQ(r.kind, expected) << draw;
    }
    // Level 14 of chain 7 with 8 chains open: none tops above 14.
    EXPECT_FALSE(NodeMergeItem::mergeResult(7, 14, 8, 3, r));
    // With all 14 open, chain 13 (15) or 14 (16) takes it.
    ASSERT_TRUE(NodeMergeItem::mergeResult(7, 14, 14, 0, r));
    EXPECT_EQ(r.kind, 13);
    EXPECT_FALSE(NodeMergeItem::mergeResult(0, 1, 8, 0, r));
    // A sand item stored above its top (level 9) moves to a chain that reaches level 10.
    ASSERT_TRUE(NodeMergeItem::mergeResult(1, 9, 8, 0, r));
    EXPECT_EQ(r.kind, 3);
    EXPECT_EQ(r.level, 10);
}

TEST_F(MergeItemTest, BubbleEntriesAndTheirSavedText) {
    const int now = nowSeconds();
    EXPECT_TRUE(NodeMergeItem::addBubbleEntry(2, 3, now + 30));
    EXPECT_FALSE(NodeMergeItem::addBubbleEntry(2, 3, now + 50)); // one per cell
    EXPECT_TRUE(NodeMergeItem::addBubbleEntry(4, 1, now + 61));  // too far ahead: expired
    EXPECT_TRUE(NodeMergeItem::addBubbleEntry(0, 0, now - 1));
    EXPECT_EQ(NodeMergeItem::bubbleSecondsLeft(2, 3), 30);
    EXPECT_EQ(NodeMergeItem::bubbleSecondsLeft(4, 1), 0);
    EXPECT_EQ(NodeMergeItem::bubbleSecondsLeft(5, 5), 0);

    // Entries whose end has come are not written; the last one skipped leaves its "*".
    const std::string n30 = std::to_string(now + 30), n61 = std::to_string(now + 61);
    EXPECT_EQ(NodeMergeItem::formatBubbles(NodeMergeItem::bubblesEndTime, now),
              "2*3*" + n30 + "*4*1*" + n61 + "*");
    NodeMergeItem::moveBubbleEntry(2, 3, 6, 6);
    EXPECT_EQ(NodeMergeItem::bubbleSecondsLeft(6, 6), 30);
    EXPECT_EQ(NodeMergeItem::bubbleSecondsLeft(2, 3), 0);

    NodeMergeItem::dropExpiredBubbles();
    ASSERT_EQ(NodeMergeItem::bubblesEndTime.size(), 1u);
    EXPECT_EQ(store()->getStringForKey("merge_bubbles"), "6*6*" + n30);
    NodeMergeItem::bubblesEndTime.clear();
    NodeMergeItem::loadBubbles();
    ASSERT_EQ(NodeMergeItem::bubblesEndTime.size(), 1u);
    EXPECT_EQ(NodeMergeItem::bubbleSecondsLeft(6, 6), 30);
}

TEST_F(MergeItemTest, SavedBubblesReadOnlyWholeTriples) {
    EXPECT_TRUE(NodeMergeItem::parseBubbles("1*2").empty());
    EXPECT_EQ(NodeMergeItem::parseBubbles("1*2*300*4*5").size(), 1u);
    EXPECT_EQ(NodeMergeItem::parseBubbles("1*2*300*").size(), 1u);
    // A cell that is not a number is skipped with a log line.
    const auto entries = NodeMergeItem::parseBubbles("x*2*300*3*4*500");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].column, 3);
    EXPECT_EQ(entries[0].endTime, 500);
    EXPECT_FALSE(logs_.empty());
}

} // namespace
