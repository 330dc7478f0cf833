/*
 * Checks the bookkeeping that tells when a desk counts as cleared. Each removal holds a token from
 * begin, finish ends a token once, and takeClearedMoment yields true a single time, when no
 * removal is pending and the caller reports an empty desk.
 */
#include "cardgame/TableRemovals.h"

#include <gtest/gtest.h>

namespace {

TEST(TableRemovals, ADeskIsClearedOnceAfterItsLastRemovalEnds) {
    TableRemovals removals;
    removals.startDesk();
    const auto first = removals.begin();
    const auto second = removals.begin();
    EXPECT_FALSE(removals.takeClearedMoment(true)) << "two removals still run";
    EXPECT_TRUE(removals.finish(first));
    EXPECT_FALSE(removals.finish(first)) << "ended already";
    EXPECT_FALSE(removals.takeClearedMoment(true));
    EXPECT_TRUE(removals.finish(second));
    EXPECT_FALSE(removals.takeClearedMoment(false)) << "cards are left";
    EXPECT_TRUE(removals.takeClearedMoment(true));
    EXPECT_FALSE(removals.takeClearedMoment(true)) << "once per desk";
    EXPECT_TRUE(removals.isCleared());
}

TEST(TableRemovals, RemovalsOfAnEarlierDeskNoLongerCount) {
    TableRemovals removals;
    removals.startDesk();
    const auto stale = removals.begin();
    // Starting again drops the pending count to 0 while one token is still out, so its late finish
    // must not lower the new desk's count.
    removals.startDesk();
    EXPECT_EQ(removals.pending(), 0);
    const auto fresh = removals.begin();
    EXPECT_FALSE(removals.finish(stale));
    EXPECT_EQ(removals.pending(), 1);
    EXPECT_TRUE(removals.finish(fresh));
    EXPECT_TRUE(removals.takeClearedMoment(true));
}

} // namespace
