// The special card kinds as nodes: their own steps and faces, on the shipped asset tree.

#include "cardgame/NodeBlackTumblerCard.h"
#include "cardgame/NodeBottleCard.h"
#include "cardgame/NodeCloudCard.h"
#include "cardgame/NodeDiceCard.h"
#include "cardgame/NodeKeyCard.h"
#include "cardgame/NodeRedMagnetCard.h"
#include "cardgame/NodeVolcanoCard.h"
#include "engine/ui/TextBMFont.h"
#include "tests/cardgame/CardFixture.h"

namespace {

// Tests reach the members of each kind through its concrete class, so cards are made by a template
// instead of the fixture's card().
class CardKindsTest : public CardFixture {
protected:
    // Takes the same steps in the same order as card(): face first, then the record, then the
    // scene. Taking the record may rewrite it: type 34 reads back as 10 and type 2 as 90001.
    template <class T> T* make(const CardData& data) {
        T* c = T::create();
        c->buildFace();
        c->setCardData(data);
        scene_->addChild(c);
        return c;
    }
    static CardData kind(int type) {
        CardData d;
        d.id = 1;
        d.type = type;
        return d;
    }
};

// fillOne() returns true only for the fill that closes the bottle, the third.
TEST_F(CardKindsTest, ABottleTakesThreeFillsOfSuitsBelowThree) {
    // One bottle could miss the fourth suit by luck, so forty are made.
    for (int k = 0; k < 40; ++k) {
        auto* bottle = make<NodeBottleCard>(kind(29));
        EXPECT_GE(bottle->wantedSuit, 0);
        EXPECT_LE(bottle->wantedSuit, 2) << "never the fourth suit";
        bottle->removeFromParent();
    }
    auto* bottle = make<NodeBottleCard>(kind(29));
    EXPECT_FALSE(bottle->fillOne());
    EXPECT_LE(bottle->wantedSuit, 2);
    EXPECT_FALSE(bottle->fillOne());
    EXPECT_TRUE(bottle->fillOne()) << "the third fill closes it";
    // Read only after the closing fill, since earlier fills may choose a new suit; from here on it
    // must stay.
    const int suit = bottle->wantedSuit;
    EXPECT_FALSE(bottle->fillOne()) << "a fourth does nothing";
    EXPECT_EQ(bottle->fillCount, 3);
    EXPECT_EQ(bottle->wantedSuit, suit);
    frames(30);
    // Suits count from 0 and the pictures from 1, so suit 2 shows type_3.png.
    EXPECT_EQ(frameOf(bottle->getSuitIcon()), "edi/type_" + std::to_string(suit + 1) + ".png");
}

// The rolled value is also the card's rank, and refresh() hides the number once that rank is 0.
TEST_F(CardKindsTest, ADiceShowsOneToSixAndItsNumberGoesAtZero) {
    for (int k = 0; k < 30; ++k) {
        auto* dice = make<NodeDiceCard>(kind(7));
        ASSERT_GE(dice->diceValue, 1);
        ASSERT_LE(dice->diceValue, 6);
        EXPECT_EQ(dice->model.rank, dice->diceValue);
        EXPECT_TRUE(dice->getNumber()->isVisible());
        dice->model.rank = 0;
        dice->refresh();
        EXPECT_FALSE(dice->getNumber()->isVisible());
        dice->removeFromParent();
    }
}

TEST_F(CardKindsTest, AKeyCardLoopsWhileItIsAKeyOnly) {
    auto* key = make<NodeKeyCard>(kind(34));
    EXPECT_EQ(key->model.type, 10);
    engine::ActionTimeline* face = key->getFaceTimeline();
    // Frame 300 lies outside the loop's start at 430, so a refresh that restarted the loop would
    // show.
    face->gotoFrameAndPause(300);
    key->model.type = 5;
    key->refresh();
    EXPECT_EQ(face->getCurrentFrame(), 300) << "no longer a key: the timeline is left alone";
    EXPECT_FALSE(face->isPlaying());
    key->model.type = 10;
    key->refresh();
    EXPECT_TRUE(face->isPlaying());
    EXPECT_EQ(face->getStartFrame(), 430);
}

TEST_F(CardKindsTest, ACloudCountsDownAndClearsAtZero) {
    CardData d = kind(26);
    d.cloud = 2;
    // A sandglass in the record is dropped: the count reads 0 and no overlay is made.
    d.sandglass = 3;
    auto* cloud = make<NodeCloudCard>(d);
    EXPECT_EQ(cloud->model.sandglass, 0);
    EXPECT_EQ(cloud->getOverlay(CardOverlay::Sandglass), nullptr);
    cloud->tickCloud();
    EXPECT_EQ(cloud->model.cloud, 1);
    EXPECT_EQ(playsOf("RoRestri_tex_build"), 1u);
    EXPECT_NE(cloud->getCloudLayer(), nullptr);
    // The second tick takes the count from 1 to 0: another sound plays, the layer goes and the
    // face plays from frame 55. A third tick must not go below 0.
    cloud->tickCloud();
    EXPECT_EQ(cloud->model.cloud, 0);
    EXPECT_EQ(playsOf("RoRestri_bra_american"), 1u);
    EXPECT_EQ(cloud->getChildByName("top"), nullptr) << "the cloud layer goes";
    EXPECT_EQ(cloud->getFaceTimeline()->getStartFrame(), 55);
    cloud->tickCloud();
    EXPECT_EQ(cloud->model.cloud, 0);
    // Lets the clearing animation run, so an asset missing there is logged before TearDown looks
    // for it.
    frames(60);
}

TEST_F(CardKindsTest, ATumblerCountsDownAndShowsItsCountAfterItsShake) {
    CardData d = kind(2);
    d.tumbler = 3;
    auto* tumbler = make<NodeBlackTumblerCard>(d);
    EXPECT_EQ(tumbler->model.type, 90001);
    tumbler->tickTumbler();
    EXPECT_EQ(tumbler->model.tumbler, 2) << "counted at once";
    // The model already holds 2, but the sound and the new text come later, so frames must pass
    // before each check.
    frames(16);
    EXPECT_EQ(playsOf("RoRestri_sha_almost"), 1u);
    frames(30);
    auto* number = dynamic_cast<engine::ui::TextBMFont*>(tumbler->getNumber());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "2");
}

TEST_F(CardKindsTest, MagnetsAndVolcanoesLiftToTheMiddleAndFade) {
    auto* magnet = make<NodeRedMagnetCard>(kind(9));
    // Starts off centre and turned, so that the lift has a position and a rotation to reset.
    magnet->setPosition(200, 100);
    magnet->setRotation(20);
    EXPECT_FALSE(magnet->getGlow()->isVisible());
    magnet->playAttract();
    EXPECT_TRUE(magnet->getGlow()->isVisible());
    frames(31);
    EXPECT_EQ(magnet->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(magnet->getScale(), 1.3f);
    EXPECT_FLOAT_EQ(magnet->getRotation(), 0);
    magnet->fadeAway();
    // The picture goes within the call, before any frame runs.
    EXPECT_EQ(magnet->getPicture(), nullptr);
    frames(31);

    // The reference keeps the card alive after it leaves the scene, so getParent() can still be
    // asked.
    engine::RefPtr<NodeVolcanoCard> volcano(make<NodeVolcanoCard>(kind(8)));
    volcano->playRemoval();
    volcano->fadeAway();
    frames(31);
    EXPECT_EQ(volcano->getParent(), nullptr);
}

} // namespace
