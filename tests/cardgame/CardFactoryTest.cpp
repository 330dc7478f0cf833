// The card factory: which node class, face and overlays each record of a level file gets.

#include "cardgame/NodeAddCardsCard.h"
#include "cardgame/NodeBlackMagnetCard.h"
#include "cardgame/NodeBlackTumblerCard.h"
#include "cardgame/NodeBlackWildCard.h"
#include "cardgame/NodeBottleCard.h"
#include "cardgame/NodeCloudCard.h"
#include "cardgame/NodeDiceCard.h"
#include "cardgame/NodeKeyCard.h"
#include "cardgame/NodeMoleCard.h"
#include "cardgame/NodeMoleCatcherCard.h"
#include "cardgame/NodeNormalCard.h"
#include "cardgame/NodeRedMagnetCard.h"
#include "cardgame/NodeRedTumblerCard.h"
#include "cardgame/NodeRedWildCard.h"
#include "cardgame/NodeVolcanoCard.h"
#include "cardgame/NodeWildCard.h"
#include "cardgame/NodeWindmillCard.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/sprites/Sprite.h"
#include "tests/cardgame/TableFixture.h"

#include <functional>
#include <typeinfo>

namespace {

using namespace table_fixture;

class CardFactoryTest : public TableFixture {};

// True for the exact class only: the dynamic_cast alone would also accept a class derived from T.
// It comes first because it turns a null card into false before typeid dereferences the pointer.
template <class T> bool is(const NodeCard* card) {
    return dynamic_cast<const T*>(card) != nullptr && typeid(*card) == typeid(T);
}

// What one record of the level file must turn into. The type can differ from the one in the file:
// 33 becomes 10, and a suit card with a tumbler count becomes 90001. Rows with nothing more to
// check keep the default overlay, which accepts the card.
struct Row {
    const char* what;
    Card card;
    std::function<bool(const NodeCard*)> kind;
    int type;         // the type the node carries
    const char* face; // the face scene's root
    std::function<bool(NodeCard*)> overlay = [](NodeCard*) { return true; };
};

// Puts a card for each row into a single level, opens it and compares the nodes with the rows by
// position, so the table must keep the order of the file.
TEST_F(CardFactoryTest, EachRecordGetsItsKindFaceAndOverlays) {
    const Row rows[] = {
        {"suit card", Card(1, -350, 200, 4).type(2), is<NodeNormalCard>, 2, "CardPlain"},
        {"wild", Card(2, -230, 200).type(5), is<NodeWildCard>, 5, "CardWild"},
        {"add-cards", Card(3, -110, 200, 3).type(6), is<NodeAddCardsCard>, 6, "CardAddCards",
         [](NodeCard* c) {
             // The record's rank is the number shown: rank 3 gives the picture num3.
             auto* number =
                 dynamic_cast<engine::Sprite*>(static_cast<NodeAddCardsCard*>(c)->getNumber());
             return number != nullptr && number->isVisible() &&
                    number->getPictureName() == "edi/num3.png";
         }},
        {"dice", Card(4, 10, 200).type(7), is<NodeDiceCard>, 7, "CardDice",
         [](NodeCard* c) {
             // The record names no value, so the row accepts 1 to 6 and checks that the parts
             // agree: a 5 needs rank 5 and the picture redice5.
             const auto* dice = static_cast<NodeDiceCard*>(c);
             auto* picture = dynamic_cast<engine::Sprite*>(dice->getDice());
             return dice->diceValue >= 1 && dice->diceValue <= 6 &&
                    c->model.rank == dice->diceValue && picture != nullptr &&
                    picture->getPictureName() ==
                        "edi/redice" + std::to_string(dice->diceValue) + ".png";
         }},
        {"volcano", Card(5, 130, 200).type(8), is<NodeVolcanoCard>, 8, "CardVolcano"},
        {"red magnet", Card(6, 250, 200, 1).type(9), is<NodeRedMagnetCard>, 9, "CardMagnetRed",
         [](NodeCard* c) {
             // The glow must exist from the start but stay hidden. The accessor belongs to the
             // magnet class that the red card derives from.
             auto* glow = static_cast<NodeMagnetCard*>(c)->getGlow();
             return glow != nullptr && !glow->isVisible();
         }},
        {"black magnet, rank 2", Card(7, 370, 200, 2).type(9), is<NodeBlackMagnetCard>, 9,
         "CardMagnetBlack"},
        {"black magnet, rank 7", Card(8, -350, 30, 7).type(9), is<NodeBlackMagnetCard>, 9,
         "CardMagnetBlack"},
        {"key 10", Card(9, -230, 30).type(10), is<NodeKeyCard>, 10, "CardKey",
         [](NodeCard* c) {
             auto* t = c->getFaceTimeline();
             return t != nullptr && t->isPlaying() && t->getStartFrame() == 430 &&
                    t->getEndFrame() == 550;
         }},
        {"key 33", Card(10, -110, 30).type(33), is<NodeKeyCard>, 10, "CardKey"},
        {"mole catcher", Card(11, 10, 30).type(21), is<NodeMoleCatcherCard>, 21, "CardMoleCatcher"},
        {"mole", Card(12, 130, 30).type(22), is<NodeMoleCard>, 22, "CardMole",
         [](NodeCard* c) {
             return c->getPicture() != nullptr && c->getPicture()->getChildByName("mole") ==
                                                      static_cast<NodeMoleCard*>(c)->getMole();
         }},
        {"windmill", Card(13, 250, 30).type(23), is<NodeWindmillCard>, 23, "CardWindmill"},
        {"red wild", Card(14, 370, 30).type(24), is<NodeRedWildCard>, 24, "CardWildRed"},
        {"black wild", Card(15, -350, -140).type(25), is<NodeBlackWildCard>, 25, "CardWildBlack"},
        {"cloud with a sandglass", Card(16, -230, -140).type(26).with(R"(, "sn": 3, "s": 2)"),
         is<NodeCloudCard>, 26, "CardCloud",
         [](NodeCard* c) {
             // The record asks for a sandglass, but a cloud card must come out without one, both
             // in the model and as an overlay.
             return c->model.sandglass == 0 && c->getOverlay(CardOverlay::Sandglass) == nullptr &&
                    c->getChildByName("top") != nullptr;
         }},
        {"bottle", Card(17, -110, -140).type(29), is<NodeBottleCard>, 29, "CardBottle",
         [](NodeCard* c) {
             // The record names no suit, so the range 0 to 2 is checked instead of a fixed value.
             const auto* b = static_cast<NodeBottleCard*>(c);
             return b->wantedSuit >= 0 && b->wantedSuit <= 2 && b->fillCount == 0 &&
                    b->getSuitIcon() != nullptr;
         }},
        {"tumbler 3 on a suit", Card(18, 10, -140, 5).type(1).with(R"(, "tu": 3)"),
         is<NodeBlackTumblerCard>, 90001, "CardTumblerBlack"},
        {"tumbler 4 on a wild", Card(19, 130, -140).type(5).with(R"(, "tu": 4)"),
         is<NodeRedTumblerCard>, 90002, "CardTumblerRed"},
        {"two-face",
         Card(20, 250, -140)
             .type(30)
             .with(R"(, "special": {"inversedUp": 20, "inversedDown": 45})"),
         is<NodeNormalCard>, 1, "CardPlain",
         [](NodeCard* c) {
             // The first code, 20, is 1 × 13 + 7, so the node carries type 1 and rank 7 in place
             // of the file's type 30.
             return c->model.rank == 7 && c->getOverlay(CardOverlay::TwoFace) != nullptr;
         }},
        {"hidden with a rank", Card(21, 370, -140, 4).type(31), is<NodeNormalCard>, 31, "CardPlain",
         [](NodeCard* c) {
             // The type stays 31 although the record has a rank. The hidden flag and the cover are
             // what mark the card as hidden.
             return c->model.hidden == 1 &&
                    static_cast<NodeNormalCard*>(c)->getHiddenCover() != nullptr;
         }},
    };
    Level level;
    for (const Row& row : rows) {
        level.desk.push_back(row.card);
    }
    // The file has to be written before open() reads the level with the same number.
    writeLevel(40, level);
    ASSERT_NE(open(40), nullptr);
    // Stops here on a mismatch, since the loop below indexes tableCards by row.
    ASSERT_EQ(table_->tableCards.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        NodeCard* card = table_->tableCards[i].get();
        EXPECT_TRUE(row.kind(card)) << row.what << ": " << typeid(*card).name();
        EXPECT_EQ(card->model.type, row.type) << row.what;
        // Also an ASSERT, because the next check reads the root's name.
        ASSERT_NE(card->getFaceRoot(), nullptr) << row.what;
        EXPECT_EQ(card->getFaceRoot()->getName(), row.face) << row.what;
        EXPECT_NE(card->getTouchWidget(), nullptr) << row.what;
        EXPECT_TRUE(row.overlay(card)) << row.what;
    }
    // A card can pass its row and still have logged a warning on the way, so the log is checked
    // for the whole level.
    EXPECT_EQ(logsContaining("warning"), 0u) << allLogs();
}

TEST_F(CardFactoryTest, AHiddenCardOfAnyTypeShowsItsCoverUntilItIsRevealedOnce) {
    Level level;
    // One hidden card with a rank in the file and one without; both must get a cover.
    level.desk = {Card(1, -100, 0, 4).type(31), Card(2, 100, 0).type(31)};
    ASSERT_NE(openSettled(41, level), nullptr);
    for (int id : {1, 2}) {
        auto* card = dynamic_cast<NodeNormalCard*>(tableCard(id));
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->getHiddenCover(), nullptr) << id;
    }
    // The file's rank kept the type word at 31: the reveal still finds the cover.
    auto* ranked = static_cast<NodeNormalCard*>(tableCard(1));
    EXPECT_EQ(ranked->model.type, 31);
    // Holds a reference of its own, so the cover can still be examined after the card has let go
    // of it.
    engine::RefPtr<engine::Node> cover = ranked->getHiddenCover();
    engine::Node* picture = cover->getParent();
    ranked->revealHidden(2, 9);
    EXPECT_EQ(ranked->model.type, 2);
    EXPECT_EQ(ranked->model.rank, 9);
    EXPECT_EQ(ranked->model.hidden, 0);
    // The card forgets the cover at once, while the node stays on the picture until its opening
    // has played. The parent was saved beforehand to tell these two steps apart.
    EXPECT_EQ(ranked->getHiddenCover(), nullptr);
    EXPECT_EQ(cover->getParent(), picture) << "the cover plays its opening first";
    step(25);
    EXPECT_EQ(cover->getParent(), nullptr);
    // The one reference left is the pointer held by this test; a higher count would mean that
    // something still keeps the cover.
    EXPECT_EQ(cover->referenceCount(), 1u) << "removed once and let go";
    // Ranks count from 0 for the Ace, so rank 9 is the Ten, and suit 2 is a black one.
    EXPECT_EQ(ranked->getBigRankSprite()->getPictureName(), "edi/black_10.png");
    // Uses a suit and rank different from the first reveal, so a second one taking effect would
    // show.
    ranked->revealHidden(1, 3);
    EXPECT_EQ(ranked->model.type, 2) << "no cover, nothing to reveal";
}

} // namespace
