/*
 * Drives card nodes through their counters, overlays and touches, and checks what the player would
 * see and hear. A typical test fills a CardData, makes a card from it, calls a tick or refresh(),
 * advances time with frames() and reads back the model, the overlay nodes, their timelines and the
 * recorded sounds and logs. Ticks change the model at once, while labels, fades and removals
 * follow some frames later, so the order of calls and the frame counts carry much of the meaning.
 * Overlays are looked up by kind, and the parts inside them by paths of UI-name entries.
 */
#include "cardgame/NodeCard.h"

#include "cardgame/NodeNormalCard.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "tests/cardgame/CardFixture.h"

#include <cstdint>
#include <vector>

namespace {

using engine::Vec2;

// UI-name entries the overlays are checked against.
constexpr int kContent = 44;
// The nesting differs between overlays: the two-face sprites are looked up through kContent,
// kInner, kPicture, but the timer marker through kInner, kContent.
constexpr int kPicture = 308;
constexpr int kInner = 575;

// A null node fails both casts, so a wrong path yields "(no text)" and shows up as a readable
// mismatch instead of a crash.
std::string textOf(engine::Node* node) {
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
        return text->getString();
    }
    if (auto* text = dynamic_cast<engine::ui::TextBMFont*>(node)) {
        return text->getString();
    }
    return "(no text)";
}

// Each helper looks its overlay up again on every call, so the answer follows an overlay that has
// been replaced. A test that wants to watch the old node has to keep its pointer from before the
// change.
class NodeCardTest : public CardFixture {
protected:
    engine::Node* overlay(NodeCard* c, CardOverlay kind) { return c->getOverlay(kind); }
    std::string snowflakeNumber(NodeCard* c) {
        return textOf(at(overlay(c, CardOverlay::Snowflake), {kContent, 334}));
    }
    // The number sits in a child named "Text" below the last entry, one step deeper than the
    // snowflake's. The holder is tested first because it is null when the card has no cycle
    // overlay.
    std::string cycleNumber(NodeCard* c) {
        engine::Node* holder = at(overlay(c, CardOverlay::Cycle), {kContent, 2681, 2682});
        return textOf(holder != nullptr ? holder->getChildByName("Text") : nullptr);
    }
    // Returns three flags in index order. A leaf that is missing counts as hidden, so a card
    // without the overlay gives three times false.
    std::vector<bool> leavesShown(NodeCard* c) {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) {
            engine::Node* leaf = at(overlay(c, CardOverlay::Leaves), {kContent});
            leaf = leaf != nullptr ? leaf->getChildByName(resourceName(30) + std::to_string(i))
                                   : nullptr;
            shown.push_back(leaf != nullptr && leaf->isVisible());
        }
        return shown;
    }
};

// A difference of one is not enough: -1 with 0 and 12 with 13 fail because both ranks must lie in
// 0..12. The pair -1 and 11 is 12 apart, just like King and Ace, and guards the wrap-around in the
// same way.
TEST(IsAdjacentRank, KingAndAceMeetAndOnlyRealRanksCount) {
    struct Case {
        int a, b;
        bool adjacent;
    };
    const Case cases[] = {{12, 0, true},     {0, 12, true},  {5, 6, true},    {6, 5, true},
                          {5, 5, false},     {3, 7, false},  {100, 0, false}, {0, 100, false},
                          {100, 100, false}, {13, 0, false}, {12, 13, false}, {-1, 11, false},
                          {11, -1, false},   {-1, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(isAdjacentRank(c.a, c.b), c.adjacent) << c.a << " and " << c.b;
    }
}

// suitCard() and setRankSuit() both take the rank first and the suit second. A rankStep of 1 lets
// the rank change but holds the suit, so 5, 2 leaves suit 1; without it both values are taken.
TEST_F(NodeCardTest, SetRankSuitKeepsTheSuitOfARankStepCard) {
    CardData d = suitCard(3, 1);
    d.rankStep = 1;
    NodeNormalCard* stepping = card(d);
    stepping->setRankSuit(5, 2);
    EXPECT_EQ(stepping->model.rank, 5);
    EXPECT_EQ(stepping->model.type, 1);
    // Frame numbers are one higher than the values in the model: rank 5 is drawn as red_6, and
    // suit 2 below as type_3. The red frame also shows that the kept suit 1 was used for drawing.
    EXPECT_EQ(frameOf(stepping->getBigRankSprite()), "edi/red_6.png") << "refreshed";

    NodeNormalCard* plain = card(suitCard(3, 1));
    plain->setRankSuit(5, 2);
    EXPECT_EQ(plain->model.rank, 5);
    EXPECT_EQ(plain->model.type, 2);
    EXPECT_EQ(frameOf(plain->getSuitSprite()), "edi/type_3.png");
}

// The two values are judged separately. Rank 40 falls back to undecided, whereas suit 7 leaves the
// earlier suit 1 in place, and each refusal is logged once. The any-rank value is accepted as a
// rank.
TEST_F(NodeCardTest, SetRankSuitRefusesValuesThatAreNoRankOrSuit) {
    NodeNormalCard* c = card(suitCard(3, 1));
    c->setRankSuit(40, 7);
    EXPECT_EQ(c->model.rank, CardData::kRankUndecided);
    EXPECT_EQ(c->model.type, 1);
    EXPECT_EQ(logsContaining("rank 40"), 1u);
    EXPECT_EQ(logsContaining("suit 7"), 1u);
    c->setRankSuit(CardData::kAnyRank, 3);
    EXPECT_EQ(c->model.rank, CardData::kAnyRank);
    EXPECT_EQ(c->model.type, 3);
}

// On card 4 the list {7, 8, 7, 4, 9} loses the second 7 and the 4, which explains the two log
// entries. The remaining ids keep their order, and coverIds and model.covers must agree on them.
TEST_F(NodeCardTest, SetCardDataCopiesTheRecordAndAFairCoverList) {
    CardData d = suitCard(9, 2);
    d.id = 4;
    d.rotation = 30;
    d.x = -120;
    d.y = 55;
    d.bomb = 3;
    d.covers = {7, 8, 7, 4, 9};
    NodeNormalCard* c = card(d);
    EXPECT_EQ(c->model.id, 4);
    EXPECT_EQ(c->model.rank, 9);
    EXPECT_EQ(c->model.rotation, 30);
    EXPECT_EQ(c->model.x, -120);
    EXPECT_EQ(c->model.y, 55);
    EXPECT_EQ(c->model.bomb, 3);
    // A repeated id, or the card's own, would keep the card covered for ever.
    EXPECT_EQ(c->coverIds, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(c->model.covers, (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(logsContaining("cover id"), 2u);
}

// A face code packs suit and rank as suit * 13 + rank. Code 20 is therefore suit 1, rank 7, and
// code 45 is suit 3, rank 6. The first code replaces the undecided rank and the suit 0 that the
// record came with.
TEST_F(NodeCardTest, TwoFaceCodesDecideTheFaceAndFlipBetweenThem) {
    CardData d = suitCard(CardData::kRankUndecided, 0);
    d.faceCodes = {20, 45};
    NodeNormalCard* c = card(d);
    EXPECT_EQ(c->model.rank, 7);
    EXPECT_EQ(c->model.type, 1);
    engine::Node* twoFace = overlay(c, CardOverlay::TwoFace);
    ASSERT_NE(twoFace, nullptr);
    EXPECT_EQ(twoFace->getParent(), c->getPicture());
    EXPECT_EQ(twoFace->getName(), resourceName(2660));
    EXPECT_FALSE(c->showingSecondFace);
    // The overlay holds sprites for both faces at the same time: 2672 and 2671 show suit and rank
    // of the first code, 2674 and 2673 those of the second.
    engine::Node* faces = at(twoFace, {kContent, kInner, kPicture});
    EXPECT_EQ(frameOf(at(faces, {2672})), "edi/type_2.png");
    EXPECT_EQ(frameOf(at(faces, {2671})), "edi/red_8.png");
    EXPECT_EQ(frameOf(at(faces, {2674})), "edi/type_4.png");
    EXPECT_EQ(frameOf(at(faces, {2673})), "edi/black_7.png");

    engine::ActionTimeline* timeline = c->getOverlayTimeline(CardOverlay::TwoFace);
    c->flipTwoFaced();
    EXPECT_EQ(c->model.rank, 6);
    EXPECT_EQ(c->model.type, 3);
    EXPECT_TRUE(c->showingSecondFace);
    // One timeline serves both directions: frames 0 to 28 turn to the second face, and 28 to 56
    // turn back.
    EXPECT_EQ(timeline->getStartFrame(), 0);
    EXPECT_EQ(timeline->getEndFrame(), 28);
    EXPECT_EQ(frameOf(c->getBigRankSprite()), "edi/black_7.png");
    EXPECT_EQ(frameOf(c->getSuitSprite()), "edi/type_4.png");
    EXPECT_EQ(playsOf("RoRestri_roc_exam"), 1u);

    // Runs past the 28 frames of the first flip, so the flip back starts from a finished one.
    frames(30);
    c->flipTwoFaced();
    EXPECT_EQ(c->model.rank, 7);
    EXPECT_EQ(c->model.type, 1);
    EXPECT_FALSE(c->showingSecondFace);
    EXPECT_EQ(timeline->getStartFrame(), 28);
    EXPECT_EQ(timeline->getEndFrame(), 56);
    EXPECT_EQ(overlay(c, CardOverlay::TwoFace), twoFace) << "the same overlay throughout";

    // Without two codes the overlay goes, and a flip does nothing.
    c->model.faceCodes.clear();
    c->refresh();
    EXPECT_EQ(overlay(c, CardOverlay::TwoFace), nullptr);
    EXPECT_FALSE(holds(c->getPicture(), twoFace));
    // The count of 2 comes from the two earlier flips; a card without face codes must neither
    // change its rank nor play the sound.
    c->flipTwoFaced();
    EXPECT_EQ(c->model.rank, 7);
    EXPECT_EQ(playsOf("RoRestri_roc_exam"), 2u);
}

// Valid codes are 0 to 51, so 52 is the first one too high and -3 is below the range. Only the bad
// code is replaced; the other keeps its value and its place in the pair.
TEST_F(NodeCardTest, TwoFaceCodesOutsideTheDeckAreReplacedBeforeUse) {
    struct Case {
        std::vector<int32_t> codes;
        std::size_t bad; // the index of the code that is replaced
    };
    const Case cases[] = {{{60, 45}, 0}, {{20, -3}, 1}, {{52, 7}, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.codes[0]) + ", " + std::to_string(k.codes[1]));
        logs_.clear();
        engine::Random48::seed(11);
        const auto expected = static_cast<int32_t>(engine::Random48::next() % 52);
        // Seeding again rewinds the generator, so the card draws the very number just computed as
        // expected. This holds only while nothing else draws from Random48 before the code is
        // replaced, so an extra draw during card creation would break the test.
        engine::Random48::seed(11);
        CardData d = suitCard(CardData::kRankUndecided, 0);
        d.faceCodes = k.codes;
        NodeNormalCard* c = card(d);
        std::vector<int32_t> mended = k.codes;
        mended[k.bad] = expected;
        EXPECT_EQ(c->model.faceCodes, mended);
        EXPECT_EQ(c->model.rank, mended[0] % 13);
        EXPECT_EQ(c->model.type, mended[0] / 13);
        EXPECT_EQ(logsContaining("two-face code " + std::to_string(k.codes[k.bad])), 1u);
    }
}

// With a cycle of 3 the ticks count 2, 1, 0. The third returns true and puts the model straight
// back to 3, but the label stays at 0 until the restart animation, frames 60 to 120, is over.
TEST_F(NodeCardTest, CycleCounterRestartsFromItsFirstValue) {
    CardData d = suitCard(4, 0);
    d.cycle = 3;
    NodeNormalCard* c = card(d);
    engine::Node* cycle = overlay(c, CardOverlay::Cycle);
    ASSERT_NE(cycle, nullptr);
    engine::ActionTimeline* timeline = c->getOverlayTimeline(CardOverlay::Cycle);
    EXPECT_EQ(timeline->getStartFrame(), 0);
    EXPECT_EQ(timeline->getEndFrame(), 60);
    EXPECT_TRUE(timeline->isLooping());
    EXPECT_EQ(c->cycleStart, 3);
    EXPECT_EQ(cycleNumber(c), "3");

    EXPECT_FALSE(c->tickCycleCounter());
    EXPECT_EQ(cycleNumber(c), "2");
    EXPECT_FALSE(c->tickCycleCounter());
    EXPECT_TRUE(c->tickCycleCounter());
    EXPECT_EQ(c->model.cycle, 3);
    EXPECT_EQ(playsOf("RoRestri_key_song"), 3u);
    EXPECT_EQ(cycleNumber(c), "0");
    EXPECT_EQ(timeline->getStartFrame(), 60);
    EXPECT_EQ(timeline->getEndFrame(), 120);
    EXPECT_FALSE(timeline->isLooping());

    // Sixty frames are one second here. Looking at 58 and again at 62 brackets the change with two
    // frames to spare on each side, a pattern that recurs in the tests below.
    frames(58);
    EXPECT_EQ(cycleNumber(c), "0");
    frames(4);
    EXPECT_EQ(cycleNumber(c), "3") << "1 s after the restart";
    EXPECT_EQ(timeline->getStartFrame(), 0);
    EXPECT_TRUE(timeline->isLooping());
    EXPECT_EQ(overlay(c, CardOverlay::Cycle), cycle);

    // A counter at 0 means there is nothing to tick: the call returns false and the sound count
    // stays at the three ticks above.
    c->model.cycle = 0;
    EXPECT_FALSE(c->tickCycleCounter());
    EXPECT_EQ(playsOf("RoRestri_key_song"), 3u);
}

TEST_F(NodeCardTest, ACycleHitTakesTheCounterAwayAtOnceAndItsOverlayHalfASecondLater) {
    CardData d = suitCard(4, 0);
    d.cycle = 2;
    NodeNormalCard* c = card(d);
    engine::Node* cycle = overlay(c, CardOverlay::Cycle);
    engine::ActionTimeline* timeline = c->getOverlayTimeline(CardOverlay::Cycle);
    c->playCycleHit();
    EXPECT_EQ(playsOf("RoRestri_she_well"), 1u);
    EXPECT_EQ(timeline->getStartFrame(), 120);
    EXPECT_EQ(timeline->getEndFrame(), 150);
    // No move or tap in between may find the counter still there.
    EXPECT_EQ(c->model.cycle, 0);
    EXPECT_EQ(c->cycleStart, 0);
    EXPECT_EQ(overlay(c, CardOverlay::Cycle), nullptr);
    // The card has already let go of the overlay, but the node stays in the picture for the 30
    // frames of the hit, 120 to 150. A refresh that sees the counter at 0 in that time must not
    // cut the animation short.
    c->refresh();
    frames(28);
    EXPECT_TRUE(holds(c->getPicture(), cycle)) << "the hit plays to its end";
    frames(4);
    EXPECT_FALSE(holds(c->getPicture(), cycle));

    c->playCycleHit(); // nothing left to hit
    EXPECT_EQ(playsOf("RoRestri_she_well"), 1u);
}

TEST_F(NodeCardTest, SnowflakeTicksDownAndMelts) {
    CardData d = suitCard(4, 0);
    d.snowflake = 2;
    NodeNormalCard* c = card(d);
    engine::Node* flake = overlay(c, CardOverlay::Snowflake);
    ASSERT_NE(flake, nullptr);
    EXPECT_EQ(flake->getName(), resourceName(2641));
    EXPECT_EQ(snowflakeNumber(c), "2");

    EXPECT_FALSE(c->tickSnowflake());
    EXPECT_EQ(c->model.snowflake, 1);
    EXPECT_EQ(playsOf("RoRestri_pum_mixup"), 1u);
    engine::ActionTimeline* timeline = c->getOverlayTimeline(CardOverlay::Snowflake);
    EXPECT_EQ(timeline->getEndFrame(), 60);
    EXPECT_FALSE(timeline->isLooping());
    frames(58);
    // The model already holds 1 while the label still reads 2, because the text is written only
    // after the 60-frame animation. The label therefore cannot stand in for the counter during a
    // tick.
    EXPECT_EQ(snowflakeNumber(c), "2");
    frames(4);
    EXPECT_EQ(snowflakeNumber(c), "1");

    // True marks the tick that reaches 0. The melting then has stages: the label turns to 0 after
    // a second, the node fades, and only then do both the node and the lookup go.
    EXPECT_TRUE(c->tickSnowflake()) << "from 1 to 0";
    frames(62);
    EXPECT_EQ(snowflakeNumber(c), "0");
    EXPECT_TRUE(holds(c->getPicture(), flake)) << "fading";
    frames(20);
    EXPECT_FALSE(holds(c->getPicture(), flake));
    EXPECT_EQ(overlay(c, CardOverlay::Snowflake), nullptr);

    plays_.clear();
    EXPECT_FALSE(c->tickSnowflake());
    EXPECT_TRUE(plays_.empty());
}

// Two things set the sandglass apart from the other counters: it hangs on the card itself instead
// of the picture, and a refresh at 0 does not remove it, since the tick that emptied it owns the
// fade.
TEST_F(NodeCardTest, SandglassTicksWithItsSkeletonAndFadesWhenEmpty) {
    CardData d = suitCard(4, 0);
    d.sandglass = 2;
    NodeNormalCard* c = card(d);
    engine::Node* glass = overlay(c, CardOverlay::Sandglass);
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->getParent(), c) << "on the card, not in the picture";
    EXPECT_EQ(glass->getName(), resourceName(2630));
    EXPECT_EQ(glass->getPosition(), Vec2(0, 0));
    auto* skeleton = at(glass, {kContent, 2634})->getChildByName<engine::SkeletonAnimation>("sa");
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->getSkeletonFile(), "sha_and/sha_genericity/sandglass.skel");
    EXPECT_EQ(skeleton->getAtlasFile(), "sha_and/sha_genericity/sandglass.atlas");
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "idle");
    engine::Node* number = at(glass, {kContent, 1208});
    EXPECT_EQ(textOf(number), "2");

    c->tickSandglass();
    EXPECT_EQ(c->model.sandglass, 1);
    EXPECT_EQ(playsOf("RoRestri_bas_one_to_many"), 1u);
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "rotate");
    // Counted from the tick, the checks fall at frames 6, 36, 48 and 52. The skeleton swells early
    // and is back to normal by 36, the number's pulse starts at 26 (0.4333 s), and the label
    // changes at 50 (0.8333 s), between the last two checks.
    frames(6);
    EXPECT_NEAR(skeleton->getScale(), 1.2f, 0.02f);
    frames(30);
    EXPECT_FLOAT_EQ(skeleton->getScale(), 1.0f);
    EXPECT_GT(number->getScale(), 1.0f) << "the number pulses after 0.4333 s";
    frames(12);
    EXPECT_EQ(textOf(number), "2");
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "rotate");
    frames(4);
    EXPECT_EQ(textOf(number), "1") << "refreshed 0.8333 s after the tick";
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "idle");

    // A refresh at 0 leaves the sandglass to its tick.
    c->tickSandglass();
    EXPECT_EQ(playsOf("RoRestri_age_value"), 1u);
    c->refresh();
    EXPECT_TRUE(holds(c, glass));
    // After 52 frames the fade has begun but the node is still on the card; 20 more frames see it
    // removed.
    frames(52);
    EXPECT_TRUE(holds(c, glass));
    EXPECT_LT(glass->getOpacity(), 255) << "fading out";
    frames(20);
    EXPECT_FALSE(holds(c, glass));
    EXPECT_EQ(overlay(c, CardOverlay::Sandglass), nullptr);

    plays_.clear();
    c->tickSandglass();
    EXPECT_TRUE(plays_.empty());
}

// Runs every listed overlay through the same life: a positive counter makes it, a second refresh
// keeps the same node, a negative counter changes nothing, and 0 removes it.
TEST_F(NodeCardTest, OverlaysComeAndGoWithTheirCounters) {
    // The member pointer lets one loop drive a different counter for each row. Equal from and to
    // mark a timeline that rests on that frame instead of playing, as in the snowflake row.
    struct Case {
        const char* name;
        CardOverlay kind;
        int32_t CardData::*counter;
        int nameEntry;
        int from, to;
        bool loop;
    };
    const Case cases[] = {
        {"snowflake", CardOverlay::Snowflake, &CardData::snowflake, 2641, 0, 0, false},
        {"ice", CardOverlay::Ice, &CardData::ice, 2648, 25, 230, true},
        {"timer", CardOverlay::Timer, &CardData::timer, 2653, 0, 200, true},
        {"leaves", CardOverlay::Leaves, &CardData::leaves, 2660, 0, 120, true},
        {"cycle", CardOverlay::Cycle, &CardData::cycle, 2660, 0, 60, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        NodeNormalCard* c = card(suitCard(2, 0));
        engine::Node* picture = c->getPicture();
        // Counted before any overlay exists, so a duplicate or a leftover node shows up whatever
        // else the picture contains.
        const std::size_t bare = picture->getChildrenCount();
        EXPECT_EQ(overlay(c, k.kind), nullptr);

        // This reads as (c->model).*(k.counter): the member pointer picks the counter field of
        // this row.
        c->model.*k.counter = 2;
        c->refresh();
        engine::Node* made = overlay(c, k.kind);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getParent(), picture);
        EXPECT_EQ(made->getPosition(), Vec2(44.5f, 67.5f));
        EXPECT_EQ(made->getName(), resourceName(k.nameEntry));
        engine::ActionTimeline* timeline = c->getOverlayTimeline(k.kind);
        ASSERT_NE(timeline, nullptr);
        if (k.to == k.from) {
            EXPECT_FALSE(timeline->isPlaying());
            EXPECT_EQ(timeline->getCurrentFrame(), k.from);
        } else {
            EXPECT_EQ(timeline->getStartFrame(), k.from);
            EXPECT_EQ(timeline->getEndFrame(), k.to);
            EXPECT_EQ(timeline->isLooping(), k.loop);
        }

        c->refresh();
        EXPECT_EQ(overlay(c, k.kind), made) << "kept, not made again";
        EXPECT_EQ(picture->getChildrenCount(), bare + 1);

        c->model.*k.counter = -1;
        c->refresh();
        EXPECT_EQ(overlay(c, k.kind), made) << "a negative counter leaves it alone";

        c->model.*k.counter = 0;
        c->refresh();
        EXPECT_EQ(overlay(c, k.kind), nullptr);
        EXPECT_EQ(picture->getChildrenCount(), bare);
    }
}

// The two-face, leaves and cycle overlays carry the same node name inside the same picture.
// Finding one by name could return a sibling, so removal and label updates have to go through the
// overlay's own kind.
TEST_F(NodeCardTest, OverlaysSharingOneNameAreTakenAwayByTheirOwnCounter) {
    CardData d = suitCard(CardData::kRankUndecided, 0);
    d.faceCodes = {3, 30};
    d.cycle = 2;
    NodeNormalCard* c = card(d);
    c->model.leaves = 3;
    c->refresh();
    engine::Node* twoFace = overlay(c, CardOverlay::TwoFace);
    engine::Node* leaves = overlay(c, CardOverlay::Leaves);
    engine::Node* cycle = overlay(c, CardOverlay::Cycle);
    ASSERT_NE(twoFace, nullptr);
    ASSERT_NE(leaves, nullptr);
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(leaves->getName(), twoFace->getName());
    EXPECT_EQ(cycle->getName(), twoFace->getName());
    EXPECT_EQ(leavesShown(c), (std::vector<bool>{true, true, true}));

    c->model.leaves = 0;
    c->refresh();
    EXPECT_FALSE(holds(c->getPicture(), leaves));
    EXPECT_TRUE(holds(c->getPicture(), twoFace));
    EXPECT_TRUE(holds(c->getPicture(), cycle));

    EXPECT_FALSE(c->tickCycleCounter());
    EXPECT_EQ(cycleNumber(c), "1") << "the cycle text, not the two-face overlay's";
    c->model.cycle = 0;
    c->refresh();
    EXPECT_FALSE(holds(c->getPicture(), cycle));
    EXPECT_TRUE(holds(c->getPicture(), twoFace));
}

// A timer of 2 runs for two seconds, or 120 frames, in which the marker travels from its start to
// (41, -64). Hence it is near the midpoint at frame 60, everything is still there at 118, and at
// 121 the counter is 0 and the burst has started.
TEST_F(NodeCardTest, TimerMarkerRunsOutAndPlaysTheEffect) {
    CardData d = suitCard(4, 0);
    d.timer = 2;
    NodeNormalCard* c = card(d);
    engine::Node* timer = overlay(c, CardOverlay::Timer);
    ASSERT_NE(timer, nullptr);
    engine::Node* marker = at(timer, {kInner, kContent});
    ASSERT_NE(marker, nullptr);
    const Vec2 start = marker->getPosition();
    frames(60);
    const Vec2 halfway = (start + Vec2(41, -64)) * 0.5f;
    EXPECT_NEAR(marker->getPositionX(), halfway.x, 1.0f);
    EXPECT_NEAR(marker->getPositionY(), halfway.y, 2.5f);
    frames(58);
    EXPECT_EQ(c->model.timer, 2);
    EXPECT_TRUE(holds(c->getPicture(), timer));
    frames(3);
    EXPECT_EQ(c->model.timer, 0);
    EXPECT_FALSE(holds(c->getPicture(), timer));
    EXPECT_EQ(overlay(c, CardOverlay::Timer), nullptr);
    EXPECT_EQ(playsOf("RoRestri_flo_egg"), 1u);
    engine::Node* effect = c->getChildByName("TimerBurst");
    ASSERT_NE(effect, nullptr) << "RoRestri_diff_manchester.csb on the card";
    EXPECT_EQ(effect->getPosition(), Vec2(0, 0));
    frames(39);
    EXPECT_EQ(c->getChildByName("TimerBurst"), nullptr) << "gone after 37 frames";
}

TEST_F(NodeCardTest, IceBreaksAfterItsReferencesAreCleared) {
    CardData d = suitCard(4, 0);
    d.ice = 1;
    NodeNormalCard* c = card(d);
    engine::Node* ice = overlay(c, CardOverlay::Ice);
    ASSERT_NE(ice, nullptr);
    // Fetched before removeIce(), because the overlay can no longer be looked up by its kind
    // afterwards.
    engine::ActionTimeline* timeline = c->getOverlayTimeline(CardOverlay::Ice);
    c->removeIce();
    EXPECT_EQ(c->model.ice, 0);
    EXPECT_EQ(overlay(c, CardOverlay::Ice), nullptr) << "cleared at once";
    EXPECT_TRUE(holds(c->getPicture(), ice));
    // The checks fall 20, 46 and 50 frames after the call: the breaking part, 250 to 275, is set
    // up by the first, and the node leaves the picture between the other two.
    frames(20);
    EXPECT_EQ(timeline->getStartFrame(), 250);
    EXPECT_EQ(timeline->getEndFrame(), 275);
    frames(26);
    EXPECT_TRUE(holds(c->getPicture(), ice));
    frames(4);
    EXPECT_FALSE(holds(c->getPicture(), ice));

    c->removeIce(); // no ice left
    EXPECT_EQ(c->model.ice, 0);
}

// The model drops to 2 at once, but the sound, the hidden leaf and the falling effect wait 0.3 s,
// or 18 frames, which lies between the checks at 16 and 20.
TEST_F(NodeCardTest, ALeafFallsAndTheOverlayShowsOneLeafLess) {
    CardData d = suitCard(4, 0);
    d.leaves = 3;
    NodeNormalCard* c = card(d);
    const std::size_t children = c->getChildrenCount();
    c->removeLeaf();
    EXPECT_EQ(c->model.leaves, 2);
    frames(16);
    EXPECT_EQ(playsOf("RoRestri_def_hang"), 0u);
    EXPECT_EQ(leavesShown(c), (std::vector<bool>{true, true, true}));
    frames(4);
    EXPECT_EQ(playsOf("RoRestri_def_hang"), 1u);
    EXPECT_EQ(leavesShown(c), (std::vector<bool>{true, true, false}));
    engine::Node* fall = c->getChildByName("LeafFallEffect");
    ASSERT_NE(fall, nullptr);
    for (int i = 0; i < 3; ++i) {
        engine::Node* leaf = fall->getChildByName(resourceName(203) + std::to_string(i));
        ASSERT_NE(leaf, nullptr);
        // Leaves go from the highest index down. Going from 3 to 2 hides index 2, and the effect
        // shows just that leaf, so the falling one matches the one that vanished.
        EXPECT_EQ(leaf->isVisible(), i == 2) << i;
    }
    frames(102);
    EXPECT_EQ(c->getChildByName("LeafFallEffect"), nullptr) << "gone after 1.6667 s";
    EXPECT_EQ(c->getChildrenCount(), children);

    c->model.leaves = 0;
    c->removeLeaf();
    // Waits beyond the 18-frame delay, so a fall wrongly scheduled for a bare card would have been
    // heard by now.
    frames(20);
    EXPECT_EQ(playsOf("RoRestri_def_hang"), 1u);
}

// A delayed step belongs to the overlay it was scheduled for, not to whichever one has that kind
// when it fires. Otherwise the old steps would write "1" over the new snowflake's 5, take away the
// new cycle overlay or hide one of the three new leaves.
TEST_F(NodeCardTest, DelayedStepsLeaveAnOverlayMadeMeanwhileAlone) {
    CardData d = suitCard(4, 0);
    d.snowflake = 2;
    d.cycle = 1;
    d.leaves = 3;
    d.timer = 1;
    NodeNormalCard* c = card(d);
    c->tickSnowflake();                 // writes "1" after 1 s
    EXPECT_TRUE(c->tickCycleCounter()); // shows "1" again after 1 s
    c->removeLeaf();                    // hides a leaf after 0.3 s
    frames(2);
    c->playCycleHit(); // takes the cycle away after 0.5 s

    // Every counter is cleared, the overlays go, and new ones come.
    c->model.snowflake = 0;
    c->model.cycle = 0;
    c->model.leaves = 0;
    c->model.timer = 0;
    // This refresh between clearing and refilling matters: without it the existing snowflake and
    // leaves overlays would simply be kept, and the test would no longer cover replaced nodes.
    c->refresh();
    EXPECT_EQ(overlay(c, CardOverlay::Timer), nullptr);
    c->model.snowflake = 5;
    c->model.cycle = 4;
    c->model.leaves = 3;
    c->refresh();
    engine::Node* cycle = overlay(c, CardOverlay::Cycle);

    // Long enough for every delay noted above and for the one-second timer, so each stale step has
    // had its chance to act.
    frames(130);
    EXPECT_EQ(snowflakeNumber(c), "5");
    EXPECT_TRUE(holds(c->getPicture(), overlay(c, CardOverlay::Snowflake)));
    EXPECT_EQ(overlay(c, CardOverlay::Cycle), cycle);
    EXPECT_EQ(c->model.cycle, 4);
    EXPECT_EQ(cycleNumber(c), "4");
    EXPECT_TRUE(c->getOverlayTimeline(CardOverlay::Cycle)->isLooping());
    EXPECT_EQ(leavesShown(c), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(c->model.timer, 0);
    EXPECT_EQ(playsOf("RoRestri_flo_egg"), 0u) << "the removed timer does not run out";
    EXPECT_EQ(c->getChildByName("TimerBurst"), nullptr);
}

// There is no expectation to read; the test passes if 120 frames run without a crash. Both ticks
// go from 1 to 0, so label changes and fades are pending on removal. The pointer c is not used
// afterwards, as the card may be destroyed by then.
TEST_F(NodeCardTest, ACardTakenOffStopsItsDelayedSteps) {
    CardData d = suitCard(4, 0);
    d.snowflake = 1;
    d.sandglass = 1;
    NodeNormalCard* c = card(d);
    c->tickSnowflake();
    c->tickSandglass();
    c->removeFromParent();
    frames(120); // nothing may run on the card that is gone
}

TEST_F(NodeCardTest, ATouchReachesThePlayLayerOnlyFromAnExposedCardAsItBegins) {
    // Outside the play layer the one tap that gets through says so.
    CardData covered = suitCard(4, 0);
    // One entry in the cover list is enough to count as covered, so the touch ends without a log
    // line.
    covered.covers = {9};
    NodeNormalCard* under = card(covered);
    under->onCardTouch(under->getTouchWidget(), engine::ui::TouchEventType::Began);
    EXPECT_EQ(logsContaining("tapped"), 0u);

    NodeNormalCard* free = card(suitCard(4, 0));
    for (auto type : {engine::ui::TouchEventType::Moved, engine::ui::TouchEventType::Ended,
                      engine::ui::TouchEventType::Canceled}) {
        free->onCardTouch(free->getTouchWidget(), type);
    }
    EXPECT_EQ(logsContaining("tapped"), 0u);
    EXPECT_EQ(free->tableLayer(), nullptr);

    // The touch widget is bound: a finger on the card begins a tap.
    free->setPosition(640, 360);
    down(Vec2(640, 360));
    up(Vec2(640, 360));
    EXPECT_EQ(logsContaining("tapped outside the play layer"), 1u);
}

} // namespace
