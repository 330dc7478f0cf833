#include "ui/StreakRun.h"

#include <gtest/gtest.h>

namespace {

// Plays `n` suit cards of suit 0 and returns the last step.
StreakRun::Step play(StreakRun& run, int n) {
    StreakRun::Step step;
    for (int i = 0; i < n; ++i) {
        step = run.advance(0);
    }
    return step;
}

TEST(StreakRunTest, RunsFollowTheRewardsPaid) {
    struct Case {
        long draw;
        int kind;
        int length;
    };
    // The first run pays cards (5 long) for draws 0..89 of 100, coins (4 long) above.
    for (const Case& c : {Case{0, 1, 5}, Case{189, 1, 5}, Case{90, 0, 4}, Case{99, 0, 4}}) {
        StreakRun run;
        run.newRound(c.draw);
        EXPECT_EQ(run.rewardKind(), c.kind) << c.draw;
        EXPECT_EQ(run.length(), c.length) << c.draw;
    }
    // After a card reward the next pays coins, then wild cards, then any of the three.
    StreakRun run;
    run.newRound(5);
    EXPECT_TRUE(play(run, 5).complete);
    run.countReward();
    EXPECT_FALSE(run.needsDraw());
    run.newRound(0);
    EXPECT_EQ(run.length(), 4);
    EXPECT_EQ(run.rewardKind(), 0);
    run.countReward();
    run.newRound(0);
    EXPECT_EQ(run.length(), 6);
    run.countReward();
    EXPECT_TRUE(run.needsDraw());
    run.newRound(4);
    EXPECT_EQ(run.rewardKind(), 1);
}

TEST(StreakRunTest, StepsFillFromTheRightAndTheWildShowsSeven) {
    StreakRun run;
    run.newRound(0); // 5 long
    StreakRun::Step step = run.advance(2);
    EXPECT_EQ(step.slot, 4);
    EXPECT_EQ(step.value, 3);
    step = run.advance(StreakRun::kWildKind);
    EXPECT_EQ(step.slot, 3);
    EXPECT_EQ(run.slot(3), 7);
    EXPECT_FALSE(play(run, 2).oneShort) << "only runs of 6 or more tell";

    EXPECT_EQ(run.stepBack(), 1);
    EXPECT_EQ(run.progress(), 3);
    EXPECT_EQ(run.slot(1), 0);
    run.clear();
    EXPECT_EQ(run.progress(), 0);
    EXPECT_EQ(run.slot(4), 0);
    EXPECT_EQ(run.length(), 5);
    EXPECT_EQ(run.stepBack(), -1);
}

TEST(StreakRunTest, ACompleteRunTakesNoStepsUntilTheNextRound) {
    StreakRun run;
    run.newRound(0);
    run.countReward();
    run.countReward();
    run.newRound(0); // mode 2: 6 long, wild cards
    EXPECT_TRUE(play(run, 5).oneShort);
    const StreakRun::Step last = run.advance(1);
    EXPECT_TRUE(last.complete);
    EXPECT_EQ(last.slot, 0);
    EXPECT_TRUE(run.isRewardPending());
    // In the second before the next run: no step is taken, no slot written, nothing paid.
    for (int i = 0; i < 10; ++i) {
        const StreakRun::Step step = run.advance(0);
        EXPECT_FALSE(step.taken);
        EXPECT_FALSE(step.complete);
    }
    EXPECT_EQ(run.progress(), 6);
    run.countReward();
    run.newRound(7);
    EXPECT_FALSE(run.isRewardPending());
    EXPECT_TRUE(run.advance(0).taken);
}

} // namespace
