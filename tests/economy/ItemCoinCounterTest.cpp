/*
 * Tests the coin balance, the coin flight that pays into it and the counter nodes that show it.
 * SetUp writes small scenes and sound files, then records the balance at each "gold_count_change"
 * post, so a test can check the order of changes as well as the result. The balance and the
 * flight's end position are static, shared by all counters, while each bound counter refreshes its
 * own label.
 */
#include "economy/ItemCoinCounter.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/GameUiFixture.h"

#include <climits>
#include <vector>

namespace {

using engine::Vec2;

// A counter node: a button (entry 391) with the label "Text"; a coin (entry 392).
const char* const kCounterScene = R"({"version": 1, "root": {"type": "Node", "name": "c_counter",
  "position": [300, 600], "children": [
    {"type": "Button", "name": "c_button", "size": [160, 50],
     "children": [{"type": "Text", "name": "Text", "text": "0"}]}]}})";
const char* const kCoinScene = R"({"version": 1, "root": {"type": "Sprite", "name": "c_coin"},
  "timeline": {"duration": 12, "tracks": []}})";

class ItemCoinCounterTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        setUiName(390, "hud/coin_counter.csb");
        setUiName(391, "c_button");
        setUiName(392, "hud/coin.csb");
        write("hud/coin_counter.csb", kCounterScene);
        write("hud/coin.csb", kCoinScene);
        for (const char* sound : {"RoRestri_fac_farmland", "RoRestri_bre_bounds"}) {
            // Empty files are enough here, because the tests count which sound paths were played
            // and not what is heard.
            write(std::string("resolution/") + sound + ".ogg", "");
        }
        auto* centre = engine::NotificationCenter::getInstance();
        // Reads the balance inside the callback, which also proves that the new value is already
        // in place when the notification goes out.
        centre->addObserver(
            this, [this](engine::Ref*) { balances_.push_back(ItemCoinCounter::coins()); },
            "gold_count_change");
        centre->addObserver(
            this, [this](engine::Ref*) { ++storeAsks_; }, "show_coins_store");
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        GameUiFixture::TearDown();
    }
    ItemCoinCounter* bindCounter() {
        engine::Node* node = engine::CSLoader::createNode("hud/coin_counter.csb");
        scene_->addChild(node);
        ItemCoinCounter* counter = ItemCoinCounter::create();
        counter->bindNode(node, scene_);
        return counter;
    }
    std::size_t playsOf(const std::string& sound) const {
        std::size_t n = 0;
        for (const Play& p : plays_) {
            // The comparison adds 1 for a match and 0 otherwise.
            n += p.file == "resolution/" + sound + ".ogg";
        }
        return n;
    }

    std::vector<int> balances_;
    int storeAsks_ = 0;
};

TEST_F(ItemCoinCounterTest, BalanceStartsAt5000NeverDropsBelowZeroAndSaturates) {
    EXPECT_EQ(ItemCoinCounter::coins(), 5000);
    ItemCoinCounter::addCoins(0);
    ItemCoinCounter::addCoins(-4500);
    ItemCoinCounter::addCoins(-700);
    EXPECT_EQ(ItemCoinCounter::coins(), 0);
    // A huge purchase on a large balance stays at the top instead of wrapping to 0.
    ItemCoinCounter::addCoins(INT_MAX - 10);
    ItemCoinCounter::addCoins(1000000);
    EXPECT_EQ(ItemCoinCounter::coins(), INT_MAX);
    // INT_MAX + INT_MIN is -1, which the floor turns into 0. The two sums before and here are the
    // extremes on either side of the range.
    ItemCoinCounter::addCoins(INT_MIN);
    EXPECT_EQ(ItemCoinCounter::coins(), 0);
    // Every change is posted, also one of 0.
    EXPECT_EQ(balances_, (std::vector<int>{5000, 500, 0, INT_MAX - 10, INT_MAX, 0}));
}

TEST_F(ItemCoinCounterTest, AFlightPaysTwelfthsAsCoinsLandAndTheRestAfterTheLast) {
    struct Case {
        int amount;
        int part;
        int rest;
    };
    // The part is the amount divided by 12, rounded down: 1000 gives 83, twelve of them make 996,
    // and 4 remain for the end. With 5 the part is 0, so the whole amount arrives with the last
    // payment.
    for (const Case& c : {Case{1000, 83, 4}, Case{5, 0, 5}}) {
        balances_.clear();
        plays_.clear();
        const int start = ItemCoinCounter::coins();
        // Taken before the flight so that the check at the end shows that no helper node stays
        // behind in the scene.
        const std::size_t children = scene_->getChildrenCount();
        ItemCoinCounter::flyCoins(scene_, Vec2(640, 360), Vec2(216, 600), c.amount);
        frames(60);
        EXPECT_TRUE(balances_.empty()) << "no coin lands before its 1.5 s flight";
        frames(120);
        // Twelve landings and one payment of the rest make 13 posts. For an amount of 5 the twelve
        // landings still post, each with an unchanged balance.
        ASSERT_EQ(balances_.size(), 13u) << c.amount;
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(balances_[static_cast<std::size_t>(i)], start + (i + 1) * c.part);
        }
        EXPECT_EQ(balances_.back(), start + c.amount);
        EXPECT_EQ(playsOf("RoRestri_fac_farmland"), 1u);
        EXPECT_EQ(playsOf("RoRestri_bre_bounds"), 1u) << "only the first coin rings";
        EXPECT_EQ(scene_->getChildrenCount(), children) << "coins and the tail remove themselves";
    }
}

TEST_F(ItemCoinCounterTest, CoinsInTheAirAreLostWithTheirParent) {
    engine::Node* parent = engine::Node::create();
    scene_->addChild(parent);
    ItemCoinCounter::flyCoins(parent, Vec2(0, 0), Vec2(100, 100), 1200);
    frames(30);
    parent->removeFromParent();
    // This waits as long as a complete flight in the test above, so a payment that outlived the
    // parent would show up in the balance.
    frames(180);
    EXPECT_EQ(ItemCoinCounter::coins(), 5000);
}

TEST_F(ItemCoinCounterTest, EveryBoundCounterShowsTheBalanceAndATapAsksForTheStore) {
    ItemCoinCounter* first = bindCounter();
    ItemCoinCounter* second = bindCounter();
    second->getEditorNode()->setPosition(500, 100);
    // Rebinding records the new position of the counter bound last.
    second->bindNode(second->getEditorNode(), scene_);
    // The button centre lies 84 to the left of the node, so a node at x 500 gives 416. The end
    // position is shared, so it follows the latest bindNode call and not the first counter.
    EXPECT_EQ(ItemCoinCounter::endPos, Vec2(416, 100));
    EXPECT_EQ(first->getLabel()->getString(), "5,000");

    ItemCoinCounter::addCoins(1234567);
    EXPECT_EQ(first->getLabel()->getString(), "1,239,567");
    EXPECT_EQ(second->getLabel()->getString(), "1,239,567");

    const Vec2 button = centreOf(first->getEditorNode()->getChildByName("c_button"));
    down(button);
    // Pressing alone must not ask for the store; the request comes with the release.
    EXPECT_EQ(storeAsks_, 0);
    up(button);
    EXPECT_EQ(storeAsks_, 1);

    // A counter that is gone no longer listens.
    first->removeFromParent();
    second->removeFromParent();
    frames(1);
    // There is nothing to compare here: the post must simply not reach the labels of the removed
    // counters.
    ItemCoinCounter::addCoins(1);
}

} // namespace
