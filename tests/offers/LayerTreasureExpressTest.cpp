/*
 * Tests the treasure wheel, whose whole state is one saved string of nine numbers, and the counter
 * and win panel that feed it tickets. A spin is drawn as a number of steps, turned into a slot
 * from 0 to 11 and then recorded on a board of four boxes. Drawing leaves the board alone, so the
 * odds can be measured by repeating it. Slots 2 and 8 pay coins, and the draw favours them when a
 * board is about to fill without one.
 */
#include "offers/treasureexpress/LayerTreasureExpress.h"
#include "offers/treasureexpress/LayerSaleTreasureExpressComplete.h"
#include "offers/treasureexpress/LayerTreasureExpressWinTickets.h"
#include "offers/treasureexpress/NodeTreasureExpressTicketCounter.h"

#include "OfferFixture.h"

#include "offers/SavedConfig.h"

#include "engine/nodes/Node.h"

#include <map>

namespace {

class LayerTreasureExpressTest : public OfferFixture {
protected:
    // A board of `results` (its spins done), the pointer on `wheel`.
    void setBoard(std::vector<int> results, int wheel) {
        // The order is tickets, round, pointer, spins done, four results, and a last number kept
        // at 1. Pass at most four results: a fifth would overwrite that last number.
        std::vector<int> config = {50, 1, wheel, static_cast<int>(results.size()), 0, 0, 0, 0, 1};
        for (std::size_t i = 0; i < results.size(); ++i) {
            config[4 + i] = results[i];
        }
        store()->setStringForKey("treasure_express_config", SavedConfig::join(config));
        // The string was written past the class, so a restart makes it read the board again.
        restart();
    }
    // How often each slot is landed on by `draws` spins of the board.
    std::map<int, int> landings(int draws) {
        std::map<int, int> seen;
        for (int i = 0; i < draws; ++i) {
            // Nothing is recorded between draws, so all of them start from the same board and
            // pointer.
            ++seen[LayerTreasureExpress::landingSlot(LayerTreasureExpress::drawSpinSteps())];
        }
        return seen;
    }
};

TEST_F(LayerTreasureExpressTest, ResetStartsTheNextRunAndItsCounts) {
    EXPECT_EQ(LayerTreasureExpress::tickets(), 0); // no saved state: nine zeros
    LayerTreasureExpress::reset();
    EXPECT_EQ(store()->getStringForKey("treasure_express_config"), "10*1*8*0*0*0*0*0*1");
    EXPECT_EQ(LayerTreasureExpress::wheelIndex(), 8);
    EXPECT_EQ(LayerTreasureExpress::rewardCount(2), 50000);
    EXPECT_EQ(LayerTreasureExpress::rewardCount(8), 30000);
    EXPECT_EQ(LayerTreasureExpress::rewardCount(5), 10);
    LayerTreasureExpress::reset();
    // The second reset moves from round 1 to round 2, and the rewards follow the round: slot 2
    // drops from 50000 to 20000. Slot 12 does not exist and gives 0.
    EXPECT_EQ(LayerTreasureExpress::roundCount(), 2);
    EXPECT_EQ(LayerTreasureExpress::rewardCount(2), 20000);
    EXPECT_EQ(LayerTreasureExpress::rewardCount(12), 0);

    // Read back after a restart, short and damaged states padded and clamped.
    store()->setStringForKey("treasure_express_config", "7*0*-1*9");
    // Four numbers instead of nine: tickets 7, round 0, pointer -1 and 9 spins. The pointer
    // becomes 11, the spins are cut to 4 and the absent numbers are filled in.
    restart();
    EXPECT_EQ(LayerTreasureExpress::tickets(), 7);
    EXPECT_EQ(LayerTreasureExpress::wheelIndex(), 11);
    EXPECT_EQ(LayerTreasureExpress::spinsDone(), 4);
    EXPECT_EQ(LayerTreasureExpress::roundCount(), 0);

    // The balance is bounded at both ends: 7 - 10 gives 0, and adding 5 to the largest int leaves
    // it unchanged.
    LayerTreasureExpress::addTickets(-10);
    EXPECT_EQ(LayerTreasureExpress::tickets(), 0);
    LayerTreasureExpress::addTickets(2147483647);
    LayerTreasureExpress::addTickets(5);
    EXPECT_EQ(LayerTreasureExpress::tickets(), 2147483647);
}

TEST_F(LayerTreasureExpressTest, EveryFullBoardHoldsACoinSlot) {
    // Share of draws that hit slot 2 or 8. A slot never hit has no map entry and counts as 0.
    const auto coinShare = [](const std::map<int, int>& seen, int draws) {
        const auto count = [&seen](int slot) {
            const auto it = seen.find(slot);
            return it == seen.end() ? 0 : it->second;
        };
        return static_cast<double>(count(2) + count(8)) / draws;
    };

    setBoard({0, 1, 3}, 3); // fourth spin without a coin slot: always one
    std::map<int, int> seen = landings(300);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[8], 0);

    setBoard({0, 1}, 5); // third spin without one: about half of the time, plus chance
    seen = landings(1200);
    EXPECT_EQ(seen.size(), 12u);
    // Half the draws are forced onto a coin slot and the other half hit one by chance in 2 of 12
    // cases: 0.5 + 0.083, about 0.583. The tolerance absorbs random spread over 1200 draws.
    EXPECT_NEAR(coinShare(seen, 1200), 0.5 + 0.5 * 2 / 12, 0.06);

    // The first board holds slot 8, the second slot 2 with one spin to go; neither may raise the
    // odds above 2 in 12, about 0.167.
    for (const std::vector<int>& board : {std::vector<int>{8, 1}, std::vector<int>{0, 2, 4}}) {
        setBoard(board, 0); // a coin slot is already there: uniform
        seen = landings(1200);
        EXPECT_EQ(seen.size(), 12u);
        EXPECT_NEAR(coinShare(seen, 1200), 2.0 / 12, 0.05);
    }
}

TEST_F(LayerTreasureExpressTest, SpinsFillTheBoardBoxByBox) {
    LayerTreasureExpress::reset();
    for (int slot : {4, 9, 2, 7}) {
        LayerTreasureExpress::recordSpin(slot);
        EXPECT_EQ(LayerTreasureExpress::wheelIndex(), slot);
    }
    EXPECT_EQ(LayerTreasureExpress::spinsDone(), 4);
    LayerTreasureExpress::recordSpin(12); // no such slot: logged, nothing changes
    // Rereading from the store shows that the spins were saved and that the rejected slot left no
    // trace.
    restart();
    EXPECT_EQ(LayerTreasureExpress::spinsDone(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(LayerTreasureExpress::result(i), (std::vector<int>{4, 9, 2, 7})[i]);
    }
    // There are four boxes, 0 to 3, so index 4 answers -1 instead of a slot.
    EXPECT_EQ(LayerTreasureExpress::result(4), -1);
    EXPECT_EQ(logs_.size(), 1u);
}

TEST_F(LayerTreasureExpressTest, WinPanelAndCounterMoveTheLevelsTokens) {
    // The event must be running before the counter is bound, as a counter of an inactive event may
    // hide.
    LayerTreasureExpress::setEndTime(nowSeconds() + 86400LL);
    LayerTreasureExpress::reset();
    auto* host = engine::Node::create();
    auto* counter = NodeTreasureExpressTicketCounter::create();
    counter->bindNode(nullptr, host); // a missing placeholder is logged
    EXPECT_TRUE(counter->isVisible());
    EXPECT_EQ(logs_.size(), 1u);

    // The bar shows the last digit of the balance times ten, and it wraps when a ten is passed: 18
    // to 23 goes from 80 to 30, and 3 to 15 wraps although 50 is above 30.
    const struct {
        int before, won, after, start, end;
        bool wraps;
    } cases[] = {
        {18, 5, 23, 80, 30, true},
        {3, 12, 15, 30, 50, true}, // a ten completed although the end lies higher
        {3, 0, 3, 30, 30, false},
        {3, 6, 9, 30, 90, false},
    };
    for (const auto& c : cases) {
        std::vector<int> config = SavedConfig::load("treasure_express_config", 9);
        // Just the tickets are replaced; round, pointer and board keep their saved values.
        config[0] = c.before;
        store()->setStringForKey("treasure_express_config", SavedConfig::join(config));
        restart();
        NodeTreasureExpressTicketCounter::count = 0;
        counter->flyTickets({0, 0}, c.won);
        // Creating the panel pays the count into the balance and clears it, so the same tickets
        // cannot be paid twice.
        auto* panel = LayerTreasureExpressWinTickets::create();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(LayerTreasureExpress::tickets(), c.after) << c.before << "+" << c.won;
        EXPECT_EQ(panel->progress().startPercent, c.start) << c.before << "+" << c.won;
        EXPECT_EQ(panel->progress().endPercent, c.end) << c.before << "+" << c.won;
        EXPECT_EQ(panel->progress().wraps, c.wraps) << c.before << "+" << c.won;
        EXPECT_EQ(NodeTreasureExpressTicketCounter::count, 0);
    }
    EXPECT_EQ(LayerTreasureExpress::create(), nullptr);
    EXPECT_EQ(LayerSaleTreasureExpressComplete::create(), nullptr);
}

} // namespace
