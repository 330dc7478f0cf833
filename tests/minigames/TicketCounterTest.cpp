/*
 * Drives the ticket counters of a level and the win panels that follow it. Tickets flown to a
 * bound counter add to a static count; creating the runner, pairs or merge panel then pays that
 * count into the stored balance and keeps a before and an after state for display. The counts are
 * static, so a test can plant a stale value and see whether binding clears it. The jackpot panel
 * works the other way round: its ticket is stored first and the panel derives the earlier state.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/ui/Text.h"
#include "minigames/jackpot/LayerJackpotWinTickets.h"
#include "minigames/merge/ItemBlueChest.h"
#include "minigames/merge/LayerMergeWinTickets.h"
#include "minigames/merge/NodeMergeTicketCounter.h"
#include "minigames/pairs/LayerMagicPairWinTickets.h"
#include "minigames/pairs/NodeMagicPairTicketCounter.h"
#include "minigames/runner/LayerMonkeyRunWinTickets.h"
#include "minigames/runner/NodeMonkeyRunTicketCounter.h"
#include "offers/treasureexpress/NodeTreasureExpressTicketCounter.h"
#include "offers/wishwheel/NodeWishWheelTicketCounter.h"
#include "services/Settings.h"
#include "services/UiNameTable.h"
#include "tests/minigames/MiniGameFixture.h"

#include <vector>

namespace {

// The HUD's placeholder of a counter: its count label is "Text" under the holder entry.
class TicketCounterTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        // The missing-label line is logged once per process: start from none seen.
        engine::Log::resetMissingAssets();
        UiNameTable::unscrambleOnce();
        hud_ = engine::Node::create();
        // The pool holds the reference from create(), so the test takes its own; hud_ then
        // survives until TearDown whatever the pool does.
        hud_->retain();
    }
    void TearDown() override {
        // Drop the test's reference first, then the pool's: the nodes are gone before the base
        // TearDown closes the store and removes the log sink.
        hud_->release();
        engine::AutoreleasePool::instance().drain();
        MiniGameFixture::TearDown();
    }
    // Builds the path node, holder, "Text" that a counter searches by name. The node is attached
    // to hud_, which keeps it alive for the test.
    engine::Node* placeholder() {
        engine::Node* node = engine::Node::create();
        engine::Node* holder = engine::Node::create();
        holder->setName(resourceName(NodeTicketCounter::kTextHolderEntry));
        engine::ui::Text* text = engine::ui::Text::create();
        text->setName("Text");
        holder->addChild(text);
        node->addChild(holder);
        hud_->addChild(node);
        return node;
    }
    // Walks the same path as placeholder() without null checks, so pass just nodes built there.
    static std::string shown(engine::Node* node) {
        return node->getChildByName(resourceName(NodeTicketCounter::kTextHolderEntry))
            ->getChildByName<engine::ui::Text>("Text")
            ->getString();
    }

    engine::Node* hud_ = nullptr;
};

TEST_F(TicketCounterTest, CountersCountTheLevelAndShowIt) {
    LayerMonkeyRunEvent::reset();
    // A stale 9 shows that bindNode() starts the count at 0; otherwise the two flights below would
    // end at 14 instead of 2 + 3 = 5.
    NodeMonkeyRunTicketCounter::count = 9; // from the level before
    engine::Node* node = placeholder();
    NodeMonkeyRunTicketCounter* counter = NodeMonkeyRunTicketCounter::create();
    counter->bindNode(node, hud_);
    EXPECT_EQ(counter->getParent(), hud_);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(NodeMonkeyRunTicketCounter::count, 0);
    EXPECT_EQ(shown(node), "x0");
    counter->flyTickets(engine::Vec2(300, 200), 2);
    counter->flyTickets(engine::Vec2(500, 200), 3);
    EXPECT_EQ(NodeMonkeyRunTicketCounter::count, 5);
    EXPECT_EQ(shown(node), "x5");

    // The pairs event is not running: its placeholder hides, the count still starts at 0.
    engine::Node* pairsNode = placeholder();
    NodeMagicPairTicketCounter::count = 4;
    NodeMagicPairTicketCounter::create()->bindNode(pairsNode, hud_);
    EXPECT_FALSE(pairsNode->isVisible());
    EXPECT_EQ(NodeMagicPairTicketCounter::count, 0);

    // A placeholder without its label still counts.
    NodeMergeTicketCounter* merge = NodeMergeTicketCounter::create();
    // This bare node has no holder, so there is no label to write to; the static count must still
    // reach 4.
    merge->bindNode(engine::Node::create(), hud_);
    merge->flyTickets(engine::Vec2(0, 0), 4);
    EXPECT_EQ(NodeMergeTicketCounter::count, 4);
    // The single warning belongs to the bare node. Hiding the pairs placeholder is normal and logs
    // nothing.
    EXPECT_EQ(logs_.size(), 1u);
}

TEST_F(TicketCounterTest, RestartKeepsOnlyTheRunnerCount) {
    LayerMonkeyRunEvent::reset();
    // An end time 1000 s ahead makes the pairs event run, so its counter is bound as an active one
    // and not hidden as in the test above.
    LayerMagicPairEvent::setEndTime(int64_t{nowSeconds()} + 1000);
    engine::Node* runnerNode = placeholder();
    engine::Node* pairsNode = placeholder();
    NodeMonkeyRunTicketCounter* runner = NodeMonkeyRunTicketCounter::create();
    NodeMagicPairTicketCounter* pairs = NodeMagicPairTicketCounter::create();
    runner->bindNode(runnerNode, hud_);
    pairs->bindNode(pairsNode, hud_);
    runner->flyTickets(engine::Vec2(0, 0), 3);
    pairs->flyTickets(engine::Vec2(0, 0), 3);

    // Every other counter starts again, the offers' ones included.
    NodeWishWheelTicketCounter* wish = NodeWishWheelTicketCounter::create();
    NodeTreasureExpressTicketCounter* express = NodeTreasureExpressTicketCounter::create();
    NodeMergeTicketCounter* merge = NodeMergeTicketCounter::create();
    std::vector<NodeTicketCounter*> others = {pairs, wish, express, merge};
    // Pairs is already bound and holds 3 tickets, so this loop prepares just the three remaining
    // counters, with 2 each. All of them are non-zero before the restart, which makes the zeros
    // below meaningful.
    for (NodeTicketCounter* counter : std::vector<NodeTicketCounter*>{wish, express, merge}) {
        counter->bindNode(placeholder(), hud_);
        counter->flyTickets(engine::Vec2(0, 0), 2);
    }

    // The runner's tickets survive a restart of the level, in the static count as well as in the
    // label.
    runner->onLevelRestart();
    EXPECT_EQ(NodeMonkeyRunTicketCounter::count, 3);
    EXPECT_EQ(shown(runnerNode), "x3");
    for (NodeTicketCounter* counter : others) {
        counter->onLevelRestart();
        EXPECT_EQ(counter->text(), "x0");
    }
    EXPECT_EQ(NodeMagicPairTicketCounter::count, 0);
    EXPECT_EQ(shown(pairsNode), "x0");
    EXPECT_EQ(NodeWishWheelTicketCounter::count, 0);
    EXPECT_EQ(NodeTreasureExpressTicketCounter::count, 0);
    EXPECT_EQ(NodeMergeTicketCounter::count, 0);
}

TEST_F(TicketCounterTest, RunnerAndPairsPanelsPayTheLevelsTokens) {
    // 20 tickets at level 1 (price 30); the level paid 10: exactly the next level, so the
    // bar fills up and starts again from 0.
    LayerMonkeyRunEvent::reset();
    // Written after reset(), which itself sets the balance to 30.
    setIntSetting("monkey_run_ticket", 20);
    NodeMonkeyRunTicketCounter::count = 10;
    LayerMonkeyRunWinTickets* runner = LayerMonkeyRunWinTickets::create();
    ASSERT_NE(runner, nullptr);
    // The stored balance is the plain sum 20 + 10 = 30. The panel works out the levels it pays
    // for: 30 - 30 leaves 0 towards the 32 of level 2, and nothing is deducted from the store.
    EXPECT_EQ(LayerMonkeyRunEvent::tickets(), 30);
    EXPECT_EQ(runner->before().balanceText(), "20/30");
    EXPECT_EQ(runner->before().levels, 0);
    EXPECT_EQ(runner->after().balanceText(), "0/32");
    EXPECT_EQ(runner->after().levels, 1);
    EXPECT_GT(runner->before().percent, runner->after().percent);

    // A level that paid nothing: nothing changes.
    setIntSetting("magicpair_run_ticket", 45);
    // With no level stored the event is at level 1, so 45 tickets pay its price of 30 and leave 15
    // towards the 32 of level 2. Before and after agree because the count is 0.
    NodeMagicPairTicketCounter::count = 0;
    LayerMagicPairWinTickets* pairs = LayerMagicPairWinTickets::create();
    EXPECT_EQ(LayerMagicPairEvent::tickets(), 45);
    EXPECT_EQ(pairs->before().percent, pairs->after().percent);
    EXPECT_EQ(pairs->after().balanceText(), "15/32");
}

TEST_F(TicketCounterTest, MergePanelPaysIntoTheMergeTickets) {
    ItemBlueChest::addTickets(7);
    NodeMergeTicketCounter::count = 5;
    // create() does the paying: 7 stored plus 5 from the level gives 12. The balance lives in
    // ItemBlueChest, the level's count in the counter class.
    LayerMergeWinTickets* panel = LayerMergeWinTickets::create();
    EXPECT_EQ(panel->ticketsBefore(), 7);
    EXPECT_EQ(panel->ticketsAfter(), 12);
    EXPECT_EQ(ItemBlueChest::tickets(), 12);
}

TEST_F(TicketCounterTest, JackpotPanelFillsFromTheTicketsBefore) {
    // Four tickets stored; the level-complete popup adds this level's one first.
    setIntSetting("jackpot_ticket", 4);
    // Five tickets are now stored, yet the panel must open on 4/5, which is 80 percent.
    LayerJackpotBoard::addTickets(1);
    LayerJackpotWinTickets* panel = LayerJackpotWinTickets::create();
    EXPECT_EQ(panel->progressText(), "4/5");
    EXPECT_FLOAT_EQ(panel->percent(), 80.0f);
    EXPECT_FALSE(panel->badgeVisible());
    // 59 steps of 1/60 s come to about 0.98 s, just short of a second: the old text still stands
    // and the fill is not over.
    for (int i = 0; i < 59; ++i) {
        panel->update(1.0f / 60.0f);
    }
    EXPECT_EQ(panel->progressText(), "4/5");
    EXPECT_TRUE(panel->isFilling());
    // 65 further steps make 124 in all, about 2.07 s, by which time the fill has ended.
    for (int i = 0; i < 65; ++i) {
        panel->update(1.0f / 60.0f);
    }
    EXPECT_FALSE(panel->isFilling());
    EXPECT_EQ(panel->progressText(), "5/5");
    EXPECT_FLOAT_EQ(panel->markerX(), 222.0f);

    // The conversion after the fill: one free drop, the balance back to 0; a zero step
    // shows the drop.
    EXPECT_TRUE(LayerJackpotBoard::convertFullTickets());
    panel->update(0.0f);
    EXPECT_TRUE(panel->badgeVisible());
    EXPECT_EQ(panel->badgeCount(), 1);
    EXPECT_EQ(LayerJackpotBoard::tickets(), 0);
    // From 0 to 2 the first term grows by 0.4 s while the other two stay the same: about 1.88 s
    // against 2.28 s.
    EXPECT_FLOAT_EQ(LayerJackpotWinTickets::conversionDelay(0), 0.2f + 0.78333336f + 0.9f);
    EXPECT_FLOAT_EQ(LayerJackpotWinTickets::conversionDelay(2), 0.6f + 0.78333336f + 0.9f);
}

} // namespace
