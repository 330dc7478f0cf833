/*
 * Checks how countAsk counts towards the doubled video offer, and that the count stays put while
 * the popup cannot be created.
 */
#include "offers/watchx2/LayerWatchVideoX2.h"
#include "offers/watchx2/LayerWatchVideoX2Complete.h"

#include "OfferFixture.h"

namespace {

class LayerWatchVideoX2Test : public OfferFixture {};

TEST_F(LayerWatchVideoX2Test, EveryThirteenthAskFromLevel60) {
    setLevel(59);
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(LayerWatchVideoX2::countAsk());
    }
    EXPECT_FALSE(store()->hasKey("watchx2"));

    // The 20 asks at level 59 must leave no trace: had they counted, the sixth ask here would
    // already be number 26.
    setLevel(60);
    std::vector<int> trueAsks;
    for (int ask = 1; ask <= 26; ++ask) {
        if (LayerWatchVideoX2::countAsk()) {
            trueAsks.push_back(ask);
        }
    }
    EXPECT_EQ(trueAsks, (std::vector<int>{13, 26}));
    EXPECT_EQ(store()->getIntegerForKey("watchx2"), 26);
}

TEST_F(LayerWatchVideoX2Test, CountsNothingWhileThereIsNoPopup) {
    setLevel(80);
    // One more counted ask would be the thirteenth, so a canAutoShow that counted would show up
    // here.
    store()->setIntegerForKey("watchx2", 12);
    EXPECT_FALSE(LayerWatchVideoX2::canAutoShow());
    EXPECT_EQ(store()->getIntegerForKey("watchx2"), 12);
    EXPECT_EQ(LayerWatchVideoX2::create(), nullptr);
    EXPECT_EQ(LayerWatchVideoX2Complete::create(), nullptr);
}

} // namespace
