// The plain suit card drawn from the shipped sheet: every one of the 52 faces and the back
// come out of the renderer with their own pictures, none of them missing.

#include "engine/director/GLView.h"
#include "engine/render/Renderer.h"
#include "tests/cardgame/CardFixture.h"

#include <cmath>
#include <set>

namespace {

using engine::Color4B;

class CardFaceDrawingTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        auto* director = engine::Director::getInstance();
        if (director->getOpenGLView() == nullptr) {
            director->setOpenGLView(engine::GLView::create("test"));
        }
        director->getOpenGLView()->setFrameSize(kSide, kSide);
        director->getOpenGLView()->setDesignResolutionSize(kSide, kSide,
                                                           engine::ResolutionPolicy::ExactFit);
        renderer_ = std::make_unique<engine::render::Renderer>();
    }
    void TearDown() override {
        renderer_.reset();
        CardFixture::TearDown();
    }

    // The card alone, centred on a black frame.
    void draw(NodeNormalCard* c) {
        c->setPosition(kSide / 2, kSide / 2);
        renderer_->renderScene(scene_);
    }
    // The pixel at a point of the card's picture (110 × 150, origin bottom-left).
    Color4B at(float x, float y) const {
        return renderer_->pixelAt(static_cast<int>(kSide / 2 - 55 + x),
                                  static_cast<int>(kSide / 2 + 75 - y));
    }
    // The pixels of the big rank's box, to tell faces apart.
    std::vector<uint32_t> rankBox() const {
        std::vector<uint32_t> out;
        for (int y = 70; y < 118; ++y) {
            for (int x = 35; x < 75; ++x) {
                const Color4B p = at(static_cast<float>(x), static_cast<float>(y));
                out.push_back(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            }
        }
        return out;
    }
    static bool red(Color4B p) { return p.r > 150 && p.g < 90 && p.b < 90; }
    static bool dark(Color4B p) { return p.r < 70 && p.g < 70 && p.b < 70; }

    static constexpr int kSide = 200;
    std::unique_ptr<engine::render::Renderer> renderer_;
};

TEST_F(CardFaceDrawingTest, EverySuitAndRankHasItsOwnFace) {
    for (int suit = 0; suit < 4; ++suit) {
        std::set<std::vector<uint32_t>> ranks;
        for (int rank = 0; rank < 13; ++rank) {
            NodeNormalCard* c = card(suitCard(rank, suit));
            c->show(ShowFaceUp);
            draw(c);
            const std::string what =
                "suit " + std::to_string(suit) + " rank " + std::to_string(rank);
            // The suit sign's middle, in red for the first two suits, black for the others.
            const Color4B sign = at(55, 42);
            EXPECT_TRUE(suit < 2 ? red(sign) : dark(sign)) << what;
            // The blank face round it, and the table outside the card's rounded corner.
            const Color4B face = at(8, 60);
            EXPECT_GT(face.r, 220) << what;
            EXPECT_GT(face.b, 200) << what;
            EXPECT_EQ(at(0.5f, 0.5f).r, 0) << what << ": the corner is rounded";
            ranks.insert(rankBox());
            c->removeFromParent();
        }
        EXPECT_EQ(ranks.size(), 13u) << "suit " << suit << ": the ranks look alike";
    }
}

TEST_F(CardFaceDrawingTest, AFaceDownCardShowsItsBack) {
    NodeNormalCard* c = card(suitCard(3, 1));
    c->show(ShowFaceDown);
    draw(c);
    // The back's blue lattice, and no suit sign through it.
    const Color4B middle = at(55, 42);
    EXPECT_GT(middle.b, middle.r + 40)
        << int(middle.r) << "," << int(middle.g) << "," << int(middle.b);
    EXPECT_FALSE(red(middle));
}

} // namespace
