#pragma once

#include "cardgame/NodeNormalCard.h"
#include "engine/platform/Random48.h"
#include "engine/scene/ActionTimeline.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "services/Localization.h"
#include "services/UiNameTable.h"
#include "tests/ui/GameUiFixture.h"

#include <string>

// Card nodes on the shipped asset tree: the stepped scene of GameUiFixture over the tree
// the build made, with the shared sheet and the UI names loaded. No test may leave a
// missing asset behind.
class CardFixture : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(std::string(MORVANE_BINARY_DIR) +
                                                          "/assets");
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            "RoRestri_wai_russian.plist"));
        loadStringTable();
        engine::Random48::seed(7);
    }
    void TearDown() override {
        EXPECT_EQ(logsContaining("missing "), 0u) << allLogs();
        GameUiFixture::TearDown();
    }

    // A plain card with its face, its record taken over, on the running scene.
    NodeNormalCard* card(const CardData& data) {
        NodeNormalCard* c = NodeNormalCard::create();
        c->buildFace();
        c->setCardData(data);
        scene_->addChild(c);
        return c;
    }
    static CardData suitCard(int rank, int suit) {
        CardData d;
        d.id = 1;
        d.rank = rank;
        d.type = suit;
        return d;
    }

    std::size_t playsOf(const std::string& name) const {
        std::size_t n = 0;
        for (const Play& p : plays_) {
            n += p.file == "resolution/" + name + ".ogg";
        }
        return n;
    }
    std::string allLogs() const {
        std::string all;
        for (const std::string& line : logs_) {
            all += line + "\n";
        }
        return all;
    }

    // Whether `node` is still a child of `parent`.
    static bool holds(const engine::Node* parent, const engine::Node* node) {
        const auto& children = parent->getChildren();
        return std::find(children.begin(), children.end(), node) != children.end();
    }
    // The child of `node` reached through the names of UI-name entries.
    static engine::Node* at(engine::Node* node, std::initializer_list<int> entries) {
        for (int entry : entries) {
            node = node != nullptr ? node->getChildByName(resourceName(entry)) : nullptr;
        }
        return node;
    }
    static std::string frameOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite != nullptr ? sprite->getPictureName() : "(no sprite)";
    }
};
