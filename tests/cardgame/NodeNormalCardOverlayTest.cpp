/*
 * Drives plain cards through what is drawn over them: bomb, stone badge, rank arrow, wheat,
 * flowers, woodpecker, event tokens and hidden cover. Each test fills a CardData, has the fixture
 * build a node from it, acts on that node and then reads its model, its overlay nodes or the count
 * of sounds played. The model changes at once while the matching animation needs frames() to run,
 * so the checks before and after a frames() call look at different stages. After a direct write to
 * the model or to a token field, refresh() brings the overlays into line.
 */
#include "cardgame/NodeCounterBadge.h"
#include "cardgame/NodeNormalCard.h"

#include "engine/effects/SkeletonAnimation.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/ui/TextBMFont.h"
#include "tests/cardgame/CardFixture.h"

namespace {

// The obstacle overlays of the plain card, on the shipped scenes.
class NodeNormalCardOverlayTest : public CardFixture {
protected:
    // Overlays are found by a name derived from their number entry, and the result is null when
    // the card draws no such overlay.
    engine::Node* overlay(NodeNormalCard* c, int nameEntry) const {
        return c->getObstacleOverlay(NodeNormalCard::overlayName(nameEntry));
    }
    // Follows the child path from the bomb overlay to its text. A node of another kind at the end
    // gives "(none)", so the comparison fails with a readable value instead of a null dereference.
    static std::string bombNumber(NodeNormalCard* c) {
        auto* text = dynamic_cast<engine::ui::TextBMFont*>(
            at(c->getObstacleOverlay(NodeNormalCard::kBombName),
               {44, NodeNormalCard::kBombBody, 334}));
        return text != nullptr ? text->getString() : "(none)";
    }
    // Looks the badge up afresh on each call, so it reflects the card's present state. Null means
    // there is no stone overlay or that it is of another class.
    static NodeCounterBadge* badge(NodeNormalCard* c) {
        return dynamic_cast<NodeCounterBadge*>(
            c->getObstacleOverlay(NodeNormalCard::overlayName(NodeNormalCard::kStoneN)));
    }
};

TEST_F(NodeNormalCardOverlayTest, ABombCountsDownInTwoDigitsAndExplodesOnTheCard) {
    // The observer holds this local by reference, so it has to be removed before the test returns.
    int losses = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        scene_, [&losses](engine::Ref*) { ++losses; }, "show_lose");
    CardData d = suitCard(4, 0);
    d.bomb = 12;
    NodeNormalCard* c = card(d);
    EXPECT_EQ(bombNumber(c), "12");
    c->tickBomb();
    EXPECT_EQ(bombNumber(c), "11");
    EXPECT_EQ(playsOf("RoRestri_gen_flood"), 1u);

    // Writing the model skips the ticks between 11 and 1. The refresh then carries the value to
    // the text, padded to two digits.
    c->model.bomb = 1;
    c->refresh();
    EXPECT_EQ(bombNumber(c), "01");
    // Taken just before the last tick, so that the one extra child afterwards can only be the
    // explosion.
    const std::size_t children = c->getChildrenCount();
    c->tickBomb();
    EXPECT_EQ(c->model.bomb, 0);
    EXPECT_EQ(c->getObstacleOverlay(NodeNormalCard::kBombName), nullptr);
    EXPECT_EQ(playsOf("RoRestri_his_shopping"), 1u);
    EXPECT_EQ(c->getChildrenCount(), children + 1) << "the explosion plays on the card";
    frames(101);
    EXPECT_EQ(c->getChildrenCount(), children);
    // The loss is the play layer's, once a round: the card posts nothing itself.
    EXPECT_EQ(losses, 0);
    engine::NotificationCenter::getInstance()->removeObserver(scene_, "show_lose");
}

TEST_F(NodeNormalCardOverlayTest, AStoneBadgeCountsMovesThenShowsTheHitsLeft) {
    CardData d = suitCard(4, 0);
    // Two moves are counted first, 2 to 1 to 0. Reaching 0 turns the card to stone, which then
    // takes two hits.
    d.stoneTicks = 2;
    NodeNormalCard* c = card(d);
    NodeCounterBadge* b = badge(c);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->getNumberGroup()->isVisible());
    EXPECT_FALSE(b->getIconGroup()->isVisible());
    // The tick updates the badge in place: b, fetched before it, is still the one showing "1".
    c->tickStone();
    EXPECT_EQ(dynamic_cast<engine::ui::TextBMFont*>(b->getNumber())->getString(), "1");
    EXPECT_EQ(playsOf("RoRestri_com_reasonable"), 1u);

    // This tick brings the count to 0, so the model gets its two hits and the timeline is set to
    // start at frame 245.
    c->tickStone();
    EXPECT_EQ(c->model.stoneHits, 2);
    EXPECT_EQ(playsOf("RoRestri_bro_searching"), 1u);
    EXPECT_EQ(b->getTimeline()->getStartFrame(), 245);
    c->playStoneEffect();
    frames(19);
    EXPECT_TRUE(b->getIconGroup()->isVisible());
    EXPECT_TRUE(b->getTwoHitsIcon()->isVisible());
    EXPECT_FALSE(b->getOneHitIcon()->isVisible());

    // The first hit goes from two hits to one and the next from one to none. Each of them has its
    // own sound.
    c->hitStone();
    EXPECT_EQ(playsOf("RoRestri_adu_shared"), 1u);
    frames(19);
    EXPECT_TRUE(b->getOneHitIcon()->isVisible());
    EXPECT_FALSE(b->getTwoHitsIcon()->isVisible());
    c->hitStone();
    EXPECT_EQ(playsOf("RoRestri_mus_party"), 1u);
    frames(19);
    EXPECT_EQ(badge(c), nullptr) << "the last hit takes the badge away";
    // A hit on a card with no hits left must do nothing: the two hit sounds still add up to one
    // play each.
    c->hitStone();
    EXPECT_EQ(playsOf("RoRestri_adu_shared") + playsOf("RoRestri_mus_party"), 2u);

    // A badge made for a card that is stone already rests at the stone frame.
    CardData stone = suitCard(4, 0);
    stone.stoneHits = 1;
    NodeNormalCard* s = card(stone);
    ASSERT_NE(badge(s), nullptr);
    EXPECT_EQ(badge(s)->getTimeline()->getCurrentFrame(), 300);
    EXPECT_TRUE(badge(s)->getOneHitIcon()->isVisible());
}

TEST_F(NodeNormalCardOverlayTest, ARankStepShowsItsArrowAndStepsTheRank) {
    // Ranks run from 0 to 12 and wrap. Step 2 goes down and turns the arrow by 180, so 0 becomes
    // 12; step 1 goes up, so 12 becomes 0 and 5 becomes 6.
    struct Case {
        int suit;
        int step;
        int rank;
        const char* scene;
        float rotation;
        int stepped;
    };
    const Case cases[] = {
        {2, 2, 0, "card/rank_step_black.csb", 180, 12},
        {3, 1, 12, "card/rank_step_black.csb", 0, 0},
        {1, 1, 5, "card/rank_step_red.csb", 0, 6},
    };
    for (const Case& k : cases) {
        CardData d = suitCard(k.rank, k.suit);
        d.rankStep = k.step;
        NodeNormalCard* c = card(d);
        engine::Node* arrow = overlay(c, NodeNormalCard::kRankStepN);
        ASSERT_NE(arrow, nullptr) << k.scene;
        EXPECT_FLOAT_EQ(arrow->getRotation(), k.rotation) << k.scene;
        EXPECT_NE(at(arrow, {44}), nullptr);
        c->stepRank();
        EXPECT_EQ(c->model.rank, k.stepped);
        // Picture numbers start at 1 while ranks start at 0, so a card stepped to rank 12 shows
        // "_13". Suits 2 and 3 take the black pictures.
        EXPECT_EQ(frameOf(c->getBigRankSprite()),
                  std::string(k.suit > 1 ? "edi/black_" : "edi/red_") +
                      std::to_string(k.stepped + 1) + ".png");
    }
    EXPECT_EQ(playsOf("RoRestri_ins_corba"), 3u);
}

TEST_F(NodeNormalCardOverlayTest, RefreshingKeepsOneOverlayOfEachKind) {
    CardData d = suitCard(4, 2);
    d.wheat = 1;
    d.woodpecker = 1;
    d.bomb = 3;
    d.coins = 5;
    d.flowers = 1;
    d.stoneTicks = 2;
    d.rankStep = 2;
    NodeNormalCard* c = card(d);
    // Tokens are fields of the node and not of CardData, so they are set after the card is built
    // and need a refresh to be drawn.
    c->tokenPairs = 1;
    c->tokenExpress = 2;
    EXPECT_FALSE(c->hasNoEventToken());
    c->refresh();
    // The baseline comes after the first refresh because that one adds the tokens. The next two
    // must find every overlay in place and add none.
    const std::size_t drawn = c->getPicture()->getChildrenCount();
    c->refresh();
    c->refresh();
    EXPECT_EQ(c->getPicture()->getChildrenCount(), drawn);
    for (int entry :
         {NodeNormalCard::kWoodpeckerN, NodeNormalCard::kCoinsN, NodeNormalCard::kFlowersN,
          NodeNormalCard::kStoneN, NodeNormalCard::kRankStepN, 987, 1001}) {
        EXPECT_NE(overlay(c, entry), nullptr) << entry;
    }
    EXPECT_NE(c->getObstacleOverlay(NodeNormalCard::kWheatName), nullptr);
    EXPECT_EQ(overlay(c, 990), nullptr) << "no runner token";

    // Counters at 0 take their overlays away.
    c->model.coins = 0;
    c->model.bomb = 0;
    // The pairs token is drawn under entry 987, which is why that overlay must be gone after the
    // refresh.
    c->tokenPairs = 0;
    c->refresh();
    EXPECT_EQ(overlay(c, NodeNormalCard::kCoinsN), nullptr);
    EXPECT_EQ(c->getObstacleOverlay(NodeNormalCard::kBombName), nullptr);
    EXPECT_EQ(overlay(c, 987), nullptr);

    // A card whose type word is no suit draws none of them.
    CardData kind = d;
    // The counters are those of d; the type is the one field that differs, so it alone keeps the
    // overlays away.
    kind.type = 7;
    NodeNormalCard* other = card(kind);
    EXPECT_EQ(overlay(other, NodeNormalCard::kCoinsN), nullptr);
    EXPECT_EQ(other->getObstacleOverlay(NodeNormalCard::kBombName), nullptr);
}

TEST_F(NodeNormalCardOverlayTest, AHiddenCardShowsItsCoverWhateverItsFileGaveAndLosesItOnce) {
    // A hidden card with a rank from its file keeps the type word 31: it is covered all
    // the same, or it could never be revealed.
    CardData d = suitCard(6, 31);
    d.hidden = 1;
    NodeNormalCard* c = card(d);
    engine::Node* cover = c->getHiddenCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getParent(), c->getPicture());
    EXPECT_EQ(cover->getPosition(), engine::Vec2(44.5f, 67.5f));

    // The reveal writes type, rank and hidden at once and the card forgets its cover, but the
    // cover node stays in the picture until its opening has played.
    c->revealHidden(2, 9);
    EXPECT_EQ(c->model.type, 2);
    EXPECT_EQ(c->model.rank, 9);
    EXPECT_EQ(c->model.hidden, 0);
    EXPECT_EQ(c->getHiddenCover(), nullptr);
    EXPECT_EQ(playsOf("RoRestri_pic_brazil"), 1u);
    c->refresh(); // a refresh meanwhile leaves the opening cover alone
    EXPECT_TRUE(holds(c->getPicture(), cover));
    frames(21);
    EXPECT_FALSE(holds(c->getPicture(), cover));
    EXPECT_EQ(frameOf(c->getBigRankSprite()), "edi/black_10.png");
    // With hidden already 0 a second reveal is ignored, so the card keeps suit 2.
    c->revealHidden(1, 1);
    EXPECT_EQ(c->model.type, 2) << "nothing once revealed";
}

TEST_F(NodeNormalCardOverlayTest, WheatFlowersAndTheWoodpeckerPlayTheirOwnEndings) {
    CardData d = suitCard(4, 0);
    d.wheat = 1;
    d.flowers = 2;
    d.woodpecker = 1;
    // One covering card is enough to keep the woodpecker out of sight.
    d.covers = {9};
    NodeNormalCard* c = card(d);
    auto* wheat =
        dynamic_cast<engine::SkeletonAnimation*>(c->getObstacleOverlay(NodeNormalCard::kWheatName));
    ASSERT_NE(wheat, nullptr);
    EXPECT_EQ(wheat->getCurrentAnimationName(), "idle");
    engine::Node* bird = overlay(c, NodeNormalCard::kWoodpeckerN);
    ASSERT_NE(bird, nullptr);
    EXPECT_FALSE(bird->isVisible()) << "hidden on a covered card";
    engine::Node* flowers = overlay(c, NodeNormalCard::kFlowersN);
    ASSERT_NE(flowers, nullptr);

    // Both endings start here and run side by side. The model drops to 0 at once, so the refresh
    // below must not take away nodes that are still playing their ending.
    c->blastWheat();
    c->removeFlowers();
    EXPECT_EQ(c->model.wheat, 0);
    EXPECT_EQ(c->model.flowers, 0);
    c->refresh();
    EXPECT_TRUE(holds(c->getPicture(), wheat)) << "the blast plays first";
    EXPECT_TRUE(holds(c->getPicture(), flowers));
    frames(20);
    EXPECT_EQ(wheat->getCurrentAnimationName(), "blast");
    // 121 frames after the start the wheat is gone. The flower effect is looked for at frame 201,
    // and at frame 273 the flowers are gone too.
    frames(101);
    EXPECT_FALSE(holds(c->getPicture(), wheat));
    frames(10 + 70);
    EXPECT_NE(c->getPicture()->getChildByName("NodeEffectFlower"), nullptr);
    frames(72);
    EXPECT_FALSE(holds(c->getPicture(), flowers));

    // Only the node's own cover list is emptied and no refresh follows, so releaseWoodpecker() has
    // to make the bird visible itself.
    c->coverIds.clear();
    c->releaseWoodpecker();
    EXPECT_TRUE(bird->isVisible());
    EXPECT_EQ(dynamic_cast<engine::SkeletonAnimation*>(bird)->getCurrentAnimationName(),
              "fly_start");
    EXPECT_EQ(playsOf("RoRestri_imm_iteration"), 1u);
}

TEST_F(NodeNormalCardOverlayTest, ARebuiltFaceStartsWithoutTokensAndGetsItsCoverBack) {
    CardData d = suitCard(6, 31);
    d.hidden = 1;
    NodeNormalCard* c = card(d);
    // All five counts are above 0, so a token that buildFace() failed to reset would show in the
    // sum.
    c->tokenWishWheel = 2;
    c->tokenRunner = 3;
    c->tokenExpress = 1;
    c->tokenMerge = 4;
    c->tokenPairs = 5;
    ASSERT_NE(c->getHiddenCover(), nullptr);

    // Rebuilding replaces the whole face, and the cover hung on the old one. The model still says
    // hidden, which is what lets the next refresh make a new cover.
    c->buildFace();
    EXPECT_TRUE(c->hasNoEventToken());
    EXPECT_EQ(c->tokenWishWheel + c->tokenRunner + c->tokenExpress + c->tokenMerge + c->tokenPairs,
              0);
    EXPECT_EQ(c->getHiddenCover(), nullptr) << "the old cover went with the old face";
    c->refresh();
    ASSERT_NE(c->getHiddenCover(), nullptr);
    EXPECT_EQ(c->getHiddenCover()->getParent(), c->getPicture()) << "covered on the new face";
}

} // namespace
