/*
 * Drives a RenderTexture through recording, misuse and saving, judging it by the node names it
 * lists and the log rather than by pixels. A recording is opened by begin or beginWithClear,
 * filled by visitNode and closed by end. Calls out of that order are logged and add no names.
 */
#include "EffectsFixture.h"

#include "engine/effects/RenderTexture.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

class RenderTextureTest : public EffectsFixture {
protected:
    static Node* named(const std::string& name, Node* parent, int z = 0) {
        Node* node = Node::create();
        node->setName(name);
        if (parent) {
            parent->addChild(node, z);
        }
        return node;
    }
};

// The expected order is by z, not by insertion: children below zero come before their parent, the
// others after it. So shadow (-1) precedes board, card's subtree (0) follows, and badge (2) comes
// last although it was added first. A hidden node takes its whole subtree with it.
TEST_F(RenderTextureTest, RecordsTheVisibleNodesInVisitingOrder) {
    RefPtr<Node> board = named("board", nullptr);
    named("badge", board.get(), 2);
    Node* card = named("card", board.get(), 0);
    named("face", card, 0);
    named("back", card, -5);
    named("shadow", board.get(), -1);
    Node* hidden = named("hidden", board.get(), 1);
    named("hiddenChild", hidden);
    hidden->setVisible(false);

    RenderTexture* texture = RenderTexture::create(256, 128);
    texture->beginWithClear(0, 0, 0, 1);
    EXPECT_TRUE(texture->isDrawing());
    texture->visitNode(board.get());
    texture->visitNode(named("extra", nullptr));
    texture->end();
    EXPECT_EQ(texture->getDrawnNodes(), (std::vector<std::string>{"shadow", "board", "back", "card",
                                                                  "face", "badge", "extra"}));
    EXPECT_EQ(texture->getClearColor(), Color4F(0, 0, 0, 1));

    // Drawing again adds to the picture; clearing empties it.
    texture->begin();
    // The three names of card's subtree join the seven already listed, hence 10.
    texture->visitNode(card);
    texture->end();
    EXPECT_EQ(texture->getDrawnNodes().size(), 10u);
    texture->clear(1, 1, 1, 0);
    EXPECT_TRUE(texture->getDrawnNodes().empty());
    EXPECT_TRUE(logs_.empty());
}

// The four log lines come from the visit before begin, the end without a begin, the second begin
// and the visit after end. One end closes the doubled begin; if begins nested, "late" would be
// recorded.
TEST_F(RenderTextureTest, DrawingOutsideBeginAndEndIsRefused) {
    RenderTexture* texture = RenderTexture::create(64, 64);
    texture->visitNode(named("early", nullptr));
    texture->end();
    texture->begin();
    texture->begin();
    texture->end();
    texture->visitNode(named("late", nullptr));
    EXPECT_TRUE(texture->getDrawnNodes().empty());
    EXPECT_EQ(logs_.size(), 4u);
    EXPECT_EQ(logsContaining("\"early\""), 1u);
}

TEST_F(RenderTextureTest, SavingRecordsTheNameAndShowsItThroughASprite) {
    FileUtils::getInstance()->setWritablePath("/saves/");
    RenderTexture* texture = RenderTexture::create(300, 200);
    std::vector<std::string> called;
    // The callback receives the full path under the writable directory, while getSavedFiles keeps
    // the name as it was passed. It has run before the checks below, without a frame in between.
    EXPECT_TRUE(texture->saveToFile("snap.png", [&](RenderTexture* from, const std::string& path) {
        EXPECT_EQ(from, texture);
        called.push_back(path);
    }));
    EXPECT_TRUE(texture->saveToFile("second.png"));
    EXPECT_EQ(texture->getSavedFiles(), (std::vector<std::string>{"snap.png", "second.png"}));
    EXPECT_EQ(called, (std::vector<std::string>{"/saves/snap.png"}));

    Sprite* sprite = texture->getSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), texture);
    EXPECT_EQ(sprite->getTexture(), texture->getTexture());
    EXPECT_EQ(sprite->getContentSize(), Size(300, 200));
    EXPECT_EQ(texture->getContentSize(), Size(300, 200));

    // A zero side is raised to one pixel, and the log quotes the size that was asked for.
    RenderTexture* empty = RenderTexture::create(0, 16);
    EXPECT_EQ(empty->getPixelWidth(), 1);
    EXPECT_EQ(empty->getPixelHeight(), 16);
    EXPECT_EQ(logsContaining("0x16"), 1u);
}

} // namespace
