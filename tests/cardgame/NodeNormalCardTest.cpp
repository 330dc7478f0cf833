/*
 * Checks the face of a plain card: the nodes its scene yields, the timeline frame for each way of
 * showing it, the stretch of frames each animation plays, and the pictures chosen from rank and
 * suit. One face timeline carries the poses: show() jumps to a frame and rests there, while
 * doExit() plays from one frame to another. The rank and suit sprites follow the model instead,
 * through refresh() or setRankSuit(). turnFaceUp() joins the two, settling an undecided rank in
 * the model before it starts the timeline.
 */
#include "cardgame/NodeNormalCard.h"

#include "engine/scene/ActionTimeline.h"
#include "tests/cardgame/CardFixture.h"

namespace {

using NodeNormalCardTest = CardFixture;

TEST_F(NodeNormalCardTest, TheFaceIsBuiltFaceDownFromItsScene) {
    NodeNormalCard* c = card(suitCard(4, 0));
    ASSERT_NE(c->getFaceRoot(), nullptr);
    EXPECT_EQ(c->getChildren().front(), c->getFaceRoot());
    ASSERT_NE(c->getFaceTimeline(), nullptr);
    // Frame 0 is the face-down pose. The timeline rests there instead of playing, so a new card
    // shows its back until it is told otherwise.
    EXPECT_EQ(c->getFaceTimeline()->getCurrentFrame(), 0);
    EXPECT_FALSE(c->getFaceTimeline()->isPlaying());
    ASSERT_NE(c->getTouchWidget(), nullptr);
    EXPECT_TRUE(c->getTouchWidget()->isTouchEnabled());
    EXPECT_EQ(c->getTouchWidget()->getContentSize(), engine::Size(110, 150));
    ASSERT_NE(c->getFacePanel(), nullptr);
    ASSERT_NE(c->getPicture(), nullptr);
    EXPECT_EQ(c->getPicture()->getParent(), c->getFacePanel());
    // The list needs a single element type, hence the casts of the sprite pointers to Node.
    for (engine::Node* part : {static_cast<engine::Node*>(c->getBigRankSprite()),
                               static_cast<engine::Node*>(c->getMiniRankSprite()),
                               static_cast<engine::Node*>(c->getSuitSprite()), c->getCardBack()}) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getParent(), c->getPicture());
    }
    EXPECT_TRUE(c->getCardBack()->isVisible());
    EXPECT_TRUE(logs_.empty()) << allLogs();
}

TEST_F(NodeNormalCardTest, ShowHoldsTheFrameOfEachWayOfShowing) {
    // One card goes through all the cases in turn, so each pose is reached from the one before it
    // and must undo what that one left.
    struct Case {
        int show;
        int frame;
        bool back;
    };
    const Case cases[] = {
        {ShowFaceUp, 20, false}, {ShowFaceDown, 0, true}, {ShowStockBack, 145, true}};
    NodeNormalCard* c = card(suitCard(4, 0));
    engine::ActionTimeline* timeline = c->getFaceTimeline();
    for (const Case& k : cases) {
        c->show(k.show);
        EXPECT_EQ(timeline->getCurrentFrame(), k.frame) << k.show;
        EXPECT_FALSE(timeline->isPlaying());
        EXPECT_EQ(c->getCardBack()->isVisible(), k.back) << k.show;
        // Full width means the panel is at rest and not caught halfway through a turn.
        EXPECT_FLOAT_EQ(c->getFacePanel()->getScaleX(), 1.0f);
    }

    // Values outside the known ones are logged and otherwise ignored. After 3, animation 6 and -1
    // the timeline still rests at frame 20 from the one good call.
    c->show(ShowFaceUp);
    c->show(3);
    c->doExit(6);
    c->show(-1);
    EXPECT_EQ(timeline->getCurrentFrame(), 20);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(logsContaining("no show type"), 2u);
    EXPECT_EQ(logsContaining("no card animation 6"), 1u);
    // The three bad calls above were meant to log, so their messages are dropped once counted.
    logs_.clear();
}

TEST_F(NodeNormalCardTest, EachAnimationPlaysItsStretchOnceAndEndsInItsPose) {
    // The stretches lie apart on one timeline, and backAtEnd tells which side is seen at the last
    // frame.
    struct Case {
        int animation;
        int from, to;
        bool backAtEnd;
    };
    const Case cases[] = {{AnimTurnUp, 0, 20, false},         {AnimCoverAgain, 30, 50, true},
                          {AnimStockToPile, 51, 70, false},   {AnimPileToStock, 74, 93, true},
                          {AnimStockLanding, 145, 170, true}, {AnimStockFlyOff, 200, 230, true}};
    NodeNormalCard* c = card(suitCard(4, 0));
    engine::ActionTimeline* timeline = c->getFaceTimeline();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.animation);
        c->doExit(k.animation);
        EXPECT_EQ(timeline->getStartFrame(), k.from);
        EXPECT_EQ(timeline->getEndFrame(), k.to);
        EXPECT_FALSE(timeline->isLooping());
        // Halfway through, the panel is scaled. For the turn from 0 to 20 this is frame 10.
        frames((k.to - k.from) / 2);
        EXPECT_NE(c->getFacePanel()->getScaleX(), 1.0f) << "turning, landing or flying";
        // Runs past the end on purpose: for the first case 10 + 20 frames exceed a stretch of 20.
        // A timeline that looped would not be resting at its last frame.
        frames(k.to - k.from);
        EXPECT_EQ(timeline->getCurrentFrame(), k.to);
        EXPECT_FALSE(timeline->isPlaying());
        EXPECT_EQ(c->getCardBack()->isVisible(), k.backAtEnd);
    }
    // The fly-off leaves the stock card gone from sight.
    EXPECT_EQ(c->getFacePanel()->getOpacity(), 0);
    // The fly-off ends with opacity 0. Showing the card again must restore opacity and position,
    // or a reused card would stay invisible.
    c->show(ShowFaceUp);
    EXPECT_EQ(c->getFacePanel()->getOpacity(), 255);
    EXPECT_EQ(c->getFacePanel()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(NodeNormalCardTest, TheRankFaceFollowsRankAndSuit) {
    // Rank and suit count from 0 and the pictures from 1, so rank 4 of suit 1 gives "red_5" and
    // "type_2". Suits 0 and 1 are red, 2 and 3 black.
    struct Case {
        int rank, suit;
        const char *big, *mini, *suitFrame;
    };
    const Case cases[] = {{0, 0, "edi/red_1.png", "edi/minired_1.png", "edi/type_1.png"},
                          {4, 1, "edi/red_5.png", "edi/minired_5.png", "edi/type_2.png"},
                          {11, 2, "edi/black_12.png", "edi/miniblack_12.png", "edi/type_3.png"},
                          {12, 3, "edi/black_13.png", "edi/miniblack_13.png", "edi/type_4.png"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.rank) + " of " + std::to_string(k.suit));
        NodeNormalCard* c = card(suitCard(k.rank, k.suit));
        EXPECT_EQ(frameOf(c->getBigRankSprite()), k.big);
        EXPECT_EQ(frameOf(c->getMiniRankSprite()), k.mini);
        EXPECT_EQ(frameOf(c->getSuitSprite()), k.suitFrame);
        EXPECT_EQ(frameOf(c->getPicture()), "edi/card_front.png");

        // An undecided rank leaves the sprites as they are.
        c->model.rank = CardData::kRankUndecided;
        c->refresh();
        EXPECT_EQ(frameOf(c->getBigRankSprite()), k.big);
    }
}

TEST_F(NodeNormalCardTest, AnyRankShowsThePictureOfItsSuitAlone) {
    // The any-rank picture carries the suit in its name: suit 2 gives "poker_front2". It stands
    // for the whole front, so the suit and both rank sprites are hidden.
    NodeNormalCard* c = card(suitCard(CardData::kAnyRank, 2));
    EXPECT_EQ(frameOf(c->getPicture()), "edi/poker_front2.png");
    EXPECT_FALSE(c->getSuitSprite()->isVisible());
    EXPECT_FALSE(c->getBigRankSprite()->isVisible());
    EXPECT_FALSE(c->getMiniRankSprite()->isVisible());
    EXPECT_TRUE(c->getCardBack()->isVisible()) << "the back is the face timeline's";

    // Going back to a real rank must undo both changes: the plain front returns and the hidden
    // sprites show again, with rank 6 drawn as "black_7".
    c->setRankSuit(6, 2);
    EXPECT_EQ(frameOf(c->getPicture()), "edi/card_front.png");
    EXPECT_TRUE(c->getBigRankSprite()->isVisible());
    EXPECT_EQ(frameOf(c->getBigRankSprite()), "edi/black_7.png");
}

TEST_F(NodeNormalCardTest, ATypeAboveTheSuitsDrawsNoRankFace) {
    // Rank 4 would be drawn as "red_5". Finding "red_1" and "type_1" shows that the sprites were
    // never set from the model.
    CardData d = suitCard(4, 5);
    NodeNormalCard* c = card(d);
    EXPECT_EQ(frameOf(c->getSuitSprite()), "edi/type_1.png") << "the scene's own picture";
    EXPECT_EQ(frameOf(c->getBigRankSprite()), "edi/red_1.png");
}

TEST_F(NodeNormalCardTest, TurningFaceUpDecidesAnOpenRankFirst) {
    CardData covered = suitCard(CardData::kRankUndecided, 0);
    // A card that is still covered may not turn: its rank stays undecided and the timeline does
    // not start.
    covered.covers = {3};
    NodeNormalCard* under = card(covered);
    under->turnFaceUp();
    EXPECT_EQ(under->model.rank, CardData::kRankUndecided);
    EXPECT_FALSE(under->getFaceTimeline()->isPlaying());

    struct Case {
        int rankStep;
        int suitBefore;
    };
    // Without a rank step the drawn suit replaces the old one. With rankStep 2 the card keeps suit
    // 1 and takes only the drawn rank.
    for (const Case& k : {Case{0, 0}, Case{2, 1}}) {
        SCOPED_TRACE(k.rankStep);
        // The expected values come from the same seed, drawn in the same order: rank modulo 13
        // first, then suit modulo 4.
        engine::Random48::seed(21);
        const int rank = static_cast<int>(engine::Random48::next() % 13);
        const int suit = static_cast<int>(engine::Random48::next() % 4);
        // Seeding again rewinds the generator, so the card's own draws repeat the two made above.
        engine::Random48::seed(21);
        CardData d = suitCard(CardData::kRankUndecided, k.suitBefore);
        d.rankStep = k.rankStep;
        NodeNormalCard* c = card(d);
        c->turnFaceUp();
        EXPECT_EQ(c->model.rank, rank);
        EXPECT_EQ(c->model.type, k.rankStep == 0 ? suit : k.suitBefore);
        EXPECT_EQ(c->getFaceTimeline()->getStartFrame(), 0);
        EXPECT_EQ(c->getFaceTimeline()->getEndFrame(), 20);
        EXPECT_TRUE(c->getFaceTimeline()->isPlaying());
    }

    // A decided rank stays; the face still turns.
    NodeNormalCard* known = card(suitCard(8, 3));
    // Only an undecided rank is drawn for. Rank 8 of suit 3 passes through unchanged while the
    // turn still starts.
    known->turnFaceUp();
    EXPECT_EQ(known->model.rank, 8);
    EXPECT_EQ(known->model.type, 3);
    EXPECT_TRUE(known->getFaceTimeline()->isPlaying());
}

} // namespace
