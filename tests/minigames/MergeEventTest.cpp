/*
 * Plays the merge event's life against the fixture's clock and store: opening at a level, running
 * for 60 days, pausing for 15 and starting afresh. Reading the seconds left is also what starts an
 * event, so several tests call it for that effect. The other tests cover the unasked show, the
 * trade of tickets for chests, and the build stages with their finished items.
 */
#include "engine/events/NotificationCenter.h"
#include "minigames/merge/ItemBlueChest.h"
#include "minigames/merge/LayerMergeBuild.h"
#include "minigames/merge/NodeMergeItem.h"
#include "services/Settings.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {

// Each test begins at level 23, where the event is open; a test that needs it closed lowers the
// level itself.
class MergeEventTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        LevelData::setLevel(23);
    }
    void TearDown() override {
        // The chest test registers an observer that captures one of its locals by reference.
        // Removing it here keeps a later post from calling into a test that has ended.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        MiniGameFixture::TearDown();
    }
    // Leftovers of an earlier event that a new one wipes.
    static void dirtyState() {
        ItemBlueChest::addChests(5, 1);
        // A store without an entry starts with two plain chests. Taking them away leaves 0, so the
        // 2 expected after a new event shows that the count was set again.
        ItemBlueChest::addChests(-2, 0);
        store()->setStringForKey("merge_plate", "1*5*");
        store()->setStringForKey("merge_bubbles", "0*0*99");
        setIntSetting("merge_build_index", 3);
        // The 7 sets the lowest three bits, which marks the first three items of stage 2 as
        // finished.
        setIntSetting("merge_build_finished2", 7);
        ItemBlueChest::addTickets(40);
        NodeMergeItem::addBubbleEntry(0, 0, nowSeconds() + 30);
    }
    static void expectFreshEvent() {
        EXPECT_EQ(ItemBlueChest::chestCount(0), 2);
        EXPECT_EQ(ItemBlueChest::chestCount(1), 0);
        EXPECT_EQ(store()->getStringForKey("merge_plate", "x"), "");
        EXPECT_EQ(store()->getStringForKey("merge_bubbles", "x"), "");
        EXPECT_TRUE(NodeMergeItem::bubblesEndTime.empty());
        EXPECT_EQ(LayerMergeBuild::index(), 0);
        EXPECT_FALSE(LayerMergeBuild::isFinished(2, 0));
        EXPECT_EQ(ItemBlueChest::tickets(), 40); // the tickets are kept
    }
};

TEST_F(MergeEventTest, OpensFromLevel23AndStartsAtOnce) {
    LevelData::setLevel(22);
    // Below the level the call reports -1 and must also leave the store alone: an end time written
    // now would start the event's clock too early.
    EXPECT_EQ(LayerMergeEvent::secondsLeft(), -1);
    EXPECT_FALSE(store()->hasKey("merge_endtime"));

    dirtyState();
    LevelData::setLevel(23);
    // This read opens the event, stores its end 5184000 s (60 days) ahead and wipes the leftovers.
    EXPECT_EQ(LayerMergeEvent::secondsLeft(), 5184000);
    EXPECT_EQ(store()->getDoubleForKey("merge_endtime"), nowSeconds() + 5184000.0);
    expectFreshEvent();
    later(60);
    EXPECT_EQ(LayerMergeEvent::secondsLeft(), 5184000 - 60);
}

TEST_F(MergeEventTest, PauseAfterTheEndThenANewEvent) {
    // Called for its effect, since it stores the end time the steps below count from.
    LayerMergeEvent::secondsLeft();
    later(5184000 + 1);
    EXPECT_EQ(LayerMergeEvent::secondsLeft(), -1);
    // One second was already spent, so this is 1 + 1295998 = 1295999 s after the end, one short of
    // the 15-day pause. The next second completes it and the read starts a new event.
    later(1296000 - 2);
    EXPECT_EQ(LayerMergeEvent::secondsLeft(), -1); // the last second of the pause
    // The leftovers are made after the last read of the old event, so only the new start can have
    // cleared them.
    dirtyState();
    later(1);
    EXPECT_EQ(LayerMergeEvent::secondsLeft(), 5184000);
    expectFreshEvent();
}

TEST_F(MergeEventTest, EndTooFarAheadRestartsTheEvent) {
    // A run lasts at most 60 days, so an end 70 days away can't belong to a valid one, and the
    // event begins again with a full run.
    store()->setDoubleForKey("merge_endtime", nowSeconds() + 70.0 * 86400);
    dirtyState();
    EXPECT_EQ(LayerMergeEvent::secondsLeft(), 5184000);
    expectFreshEvent();
}

TEST_F(MergeEventTest, AutoShowRule) {
    LayerMergeEvent::secondsLeft();
    struct Case {
        int plainChests, tickets, shownAgo; // shownAgo -1: never
        // Every 15 tickets count as a chest, and five chests in all are needed: 2 + 45 / 15 = 5 is
        // due, while 2 + 44 / 15 = 4 is not. After a show, more than 540 s must pass.
        bool expected;
    } cases[] = {
        {0, 44, -1, false}, // 0 + 2 chests
        {0, 75, -1, true},  // 0 + 5
        {2, 45, -1, true},  {2, 44, -1, false}, {5, 0, 540, false}, {5, 0, 541, true},
    };
    for (const Case& c : cases) {
        setIntSetting("merge_chest_count0", c.plainChests);
        setIntSetting("merge_ticket", c.tickets);
        setIntSetting("merge_showtime", c.shownAgo < 0 ? 0 : nowSeconds() - c.shownAgo);
        EXPECT_EQ(LayerMergeEvent::autoShowDue(), c.expected)
            << c.plainChests << " chests, " << c.tickets << " tickets, shown " << c.shownAgo;
        EXPECT_FALSE(LayerMergeEvent::canAutoShow()); // no screen to open yet
    }
    // The last case was due, so only the level can turn the answer to false.
    LevelData::setLevel(10);
    EXPECT_FALSE(LayerMergeEvent::autoShowDue());
}

TEST_F(MergeEventTest, ChestsAndTickets) {
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        this, [&](engine::Ref*) { ++posts; }, "merge_chest_changed");
    EXPECT_EQ(ItemBlueChest::chestCount(0), 2);
    ItemBlueChest::addChests(-5, 0);
    EXPECT_EQ(ItemBlueChest::chestCount(0), 0); // never below 0
    ItemBlueChest::addChests(3, 2);
    EXPECT_EQ(ItemBlueChest::chestCount(2), 3);
    // One post for each change of a valid kind, including the one that was cut off at 0.
    EXPECT_EQ(posts, 2);
    // A kind that does not exist writes nothing.
    ItemBlueChest::addChests(1, 3);
    ItemBlueChest::addChests(1, -1);
    EXPECT_EQ(ItemBlueChest::chestCount(3), 0);
    EXPECT_FALSE(store()->hasKey("merge_chest_count3"));
    EXPECT_FALSE(store()->hasKey("merge_chest_count-1"));
    EXPECT_EQ(posts, 2);
    // Each refused kind leaves one log entry, which makes a wrong index visible although nothing
    // is stored or posted.
    EXPECT_EQ(logs_.size(), 2u);

    setIntSetting("merge_ticket", -3);
    EXPECT_EQ(ItemBlueChest::tickets(), 0);
    // The negative stored count reads as 0 before the sum, so this gives 44 and not 41.
    ItemBlueChest::addTickets(44);
    // 44 tickets pay for two chests at 15 each and leave 44 - 30 = 14. The rest is kept but is too
    // small for a third, so the next call takes nothing.
    EXPECT_EQ(ItemBlueChest::takeChestTickets(), 2);
    EXPECT_EQ(ItemBlueChest::tickets(), 14);
    EXPECT_EQ(ItemBlueChest::takeChestTickets(), 0);
    EXPECT_EQ(ItemBlueChest::tickets(), 14);
}

TEST_F(MergeEventTest, BuildStages) {
    const int chains[] = {8, 10, 12, 14, 14, 14};
    for (int stage = 0; stage <= 5; ++stage) {
        EXPECT_EQ(LayerMergeBuild::unlockedChains(stage), chains[stage]) << stage;
    }
    // Every listed item lies within its chain's 14 kinds and its stage's count is filled.
    for (int stage = 0; stage < LayerMergeBuild::kStages; ++stage) {
        for (int i = 0; i < LayerMergeBuild::counts[stage]; ++i) {
            const LayerMergeBuild::Item& item = LayerMergeBuild::buildItems[stage][i];
            EXPECT_GE(item.kind, 1);
            EXPECT_LE(item.kind, 14);
            EXPECT_GE(item.level, 5);
        }
    }
    // Stage 0 asks for (3, 6), the third item; finishing it takes its check away.
    EXPECT_TRUE(LayerMergeBuild::needsBuildCheck(3, 6));
    EXPECT_FALSE(LayerMergeBuild::needsBuildCheck(3, 4));
    // The check looks at the current stage alone, so an item of a later stage is not asked for
    // yet.
    EXPECT_FALSE(LayerMergeBuild::needsBuildCheck(2, 5)); // a stage-1 item
    // Finished items are kept as bits by position in the stage: the third item has index 2, so its
    // bit is 1 << 2 = 4.
    setIntSetting("merge_build_finished0", 1 << 2);
    EXPECT_FALSE(LayerMergeBuild::needsBuildCheck(3, 6));
    setIntSetting("merge_build_index", 5);
    EXPECT_FALSE(LayerMergeBuild::needsBuildCheck(13, 9));
}

} // namespace
