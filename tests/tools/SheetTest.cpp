/*
 * Follows a sprite sheet from its text source to the engine: the source is parsed into frames, the
 * frames are placed on one page, the page is painted, and a plist and a PNG are written from it.
 * Frames and places are matched by index, so the painter and the plist writer must get the same
 * frame list that was packed. The earlier tests check parsing, packing and painting, and the last
 * one loads the written files through SpriteFrameCache.
 */
#include "engine/sprites/SpriteFrame.h"
#include "tools/assetc/PlistWriter.h"
#include "tools/assetc/PngWriter.h"
#include "tools/assetc/SheetDrawing.h"
#include "tools/assetc/SheetLayout.h"
#include "tools/assetc/SheetPainter.h"
#include "tools/assetc/SheetSource.h"

#include "tests/engine/assets/AssetFixture.h"

#include <gtest/gtest.h>

using namespace assetc;

namespace {

// Gives the text the file name "s.txt", which the expected messages begin with.
std::vector<SheetSource::Frame> parse(const std::string& text) {
    return SheetSource::parse(SourceFile::fromText("s.txt", text));
}

// Two places collide unless one starts at least gap pixels beyond the other on some axis. With gap
// 2 and a place at x 0 of width 10, a neighbour at x 12 is clear because 12 < 12 is false, while
// one at x 11 collides if the rows meet too.
bool overlap(const SheetLayout::Place& a, const SheetLayout::Place& b, int gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

TEST(SheetTest, SourceLinesGiveFramesInOrder) {
    const auto frames = parse("# name w h colour\n"
                              "panel.png\t640  400 #2f4f7f\n"
                              "glow.png 8 8 #ffcc0080\n");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].name, "panel.png");
    EXPECT_EQ(frames[0].width, 640);
    EXPECT_EQ(frames[0].height, 400);
    EXPECT_EQ(frames[0].color, (RgbaImage::Color{0x2f, 0x4f, 0x7f, 255}));
    EXPECT_EQ(frames[0].line, 2);
    EXPECT_EQ(frames[1].color, (RgbaImage::Color{0xff, 0xcc, 0x00, 0x80}));
}

TEST(SheetTest, BadSourcesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A frame name may appear once even if size and colour differ, and the message points back to
    // the first use. A drawing is one word, so "suit:cup x" fails on the field count before the
    // unknown suit is looked at.
    const Case cases[] = {
        {"a.png 10 10\n",
         "s.txt:1: error: a frame line is NAME WIDTH HEIGHT #RRGGBB [DRAWING]; this one has 3 "
         "fields"},
        {"a.png 0 10 #000000\n",
         "s.txt:1: error: width '0' should be a whole number from 1 to 2048"},
        {"# c\na.png 10 4096 #000000\n",
         "s.txt:2: error: height '4096' should be a whole number from 1 to 2048"},
        {"a.png 10 10 000000\n", "s.txt:1: error: colour '000000' should be #RRGGBB or #RRGGBBAA"},
        {"a.png 10 10 #00000g\n",
         "s.txt:1: error: colour '#00000g' should be #RRGGBB or #RRGGBBAA"},
        {"a.png 1 1 #000000\nb.png 1 1 #000000\na.png 2 2 #ffffff\n",
         "s.txt:3: error: frame 'a.png' again (first on line 1)"},
        {"a.png 10 10 #000000 star\n", "s.txt:1: error: drawing 'star' should be box, card-front, "
                                       "card-back, card-suit:SUIT, suit:SUIT, rank:RANK, panel, "
                                       "button, button-close or coin"},
        {"a.png 10 10 #000000 rank:11\n", "s.txt:1: error: drawing 'rank:11' should be box, "
                                          "card-front, card-back, card-suit:SUIT, suit:SUIT, "
                                          "rank:RANK, panel, button, button-close or coin"},
        {"a.png 10 10 #000000 suit:cup x\n",
         "s.txt:1: error: a frame line is NAME WIDTH HEIGHT #RRGGBB [DRAWING]; this one has 6 "
         "fields"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.text);
            // Reached only when parse did not throw. The failure is recorded and the loop goes on
            // to the remaining cases.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SourceError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SheetTest, LayoutKeepsFramesApartOnTheSmallestPage) {
    // Three 100x100 frames fit on 128x512, 256x256 and 512x128 pages alike; the square wins.
    const auto three = SheetLayout::pack(parse("a 100 100 #000000\nb 100 100 #000000\n"
                                               "c 100 100 #000000\n"));
    ASSERT_TRUE(three);
    // The three candidate pages all have 65536 pixels, so area alone cannot decide between them.
    EXPECT_EQ(three->pageWidth(), 256);
    EXPECT_EQ(three->pageHeight(), 256);

    const auto frames = parse("small 30 20 #000000\nwide 500 40 #000000\n"
                              "tall 60 300 #000000\nsquare 64 64 #000000\n"
                              "tiny 1 1 #000000\n");
    const auto layout = SheetLayout::pack(frames);
    ASSERT_TRUE(layout);
    const auto& places = layout->places();
    ASSERT_EQ(places.size(), frames.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].width, frames[i].width);
        EXPECT_EQ(places[i].height, frames[i].height);
        // The gap is kept towards the page edges as well as between frames.
        EXPECT_GE(places[i].x, SheetLayout::kGap);
        EXPECT_GE(places[i].y, SheetLayout::kGap);
        EXPECT_LE(places[i].x + places[i].width + SheetLayout::kGap, layout->pageWidth());
        EXPECT_LE(places[i].y + places[i].height + SheetLayout::kGap, layout->pageHeight());
        // Comparing only with earlier places covers each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(overlap(places[i], places[j], SheetLayout::kGap)) << i << " " << j;
        }
    }
    // The expression n & (n - 1) is 0 for a power of two: 512 & 511 is 0, but 640 & 639 is 512.
    EXPECT_EQ(layout->pageWidth() & (layout->pageWidth() - 1), 0);
    EXPECT_EQ(layout->pageHeight() & (layout->pageHeight() - 1), 0);
    // Index 2 is the frame "tall", since places keep the order of the source whatever order the
    // packing used.
    EXPECT_EQ(places[2].y, SheetLayout::kGap) << "the tallest frame goes on the first shelf";

    // Packing the same frames again must put them in the same spots; frame 1 is taken as the
    // sample.
    const auto again = SheetLayout::pack(frames);
    EXPECT_EQ(again->places()[1].x, places[1].x);
    EXPECT_EQ(again->places()[1].y, places[1].y);
}

TEST(SheetTest, FramesThatCannotShareOnePageAreRefused) {
    std::string text;
    // The parser accepts sizes up to 2048, so these lines are valid and the refusal has to come
    // from the packing.
    for (int i = 0; i < 5; ++i) {
        text += "f" + std::to_string(i) + " 2048 2048 #000000\n";
    }
    EXPECT_FALSE(SheetLayout::pack(parse(text)));
    // An empty list still yields a layout; an empty result is kept for frames that do not fit.
    EXPECT_TRUE(SheetLayout::pack({}));
}

TEST(SheetTest, PlaceholdersAreFilledAndFramedOnATransparentPage) {
    const auto frames = parse("a 30 30 #2050a0\n");
    const auto layout = SheetLayout::pack(frames);
    ASSERT_TRUE(layout);
    const RgbaImage page = SheetPainter::paint(*layout, frames);
    const auto& at = layout->places()[0];
    const RgbaImage::Color fill = frames[0].color;
    const RgbaImage::Color line = SheetPainter::lineColor(fill);
    // The pixel checks below tell border from filling by colour, so they would prove nothing if
    // the two were equal.
    EXPECT_NE(line, fill);
    // In the 30x30 frame this is pixel (5, 15), clear of both the border and the cross that meets
    // in the middle.
    EXPECT_EQ(page.pixel(at.x + 5, at.y + at.height / 2), fill);
    EXPECT_EQ(page.pixel(at.x, at.y + at.height / 2), line);
    EXPECT_EQ(page.pixel(at.x + at.width - 1, at.y + at.height / 2), line);
    EXPECT_EQ(page.pixel(at.x + at.width / 2, at.y + at.height - 1), line);
    EXPECT_EQ(page.pixel(at.x + at.width / 2, at.y + at.height / 2), line) << "the cross";
    // Only alpha is compared outside the frame, one pixel to the left and one to the right.
    EXPECT_EQ(page.pixel(at.x - 1, at.y).a, 0);
    EXPECT_EQ(page.pixel(at.x + at.width, at.y).a, 0);
}

TEST(SheetTest, DrawingsArePicturesInTheFrameColour) {
    // The first line names no drawing and must fall back to Box.
    const auto frames = parse("box 20 20 #2050a0\n"
                              "heart 40 40 #d63a3a suit:heart\n"
                              "ace 40 48 #212121 rank:A\n"
                              "front 110 150 #f4f1e8 card-front\n"
                              "back 110 150 #2d5aa0 card-back\n"
                              "close 64 64 #b53a3a button-close\n");
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0].drawing.kind, SheetDrawing::Kind::Box);
    EXPECT_EQ(frames[1].drawing.kind, SheetDrawing::Kind::Suit);
    EXPECT_EQ(frames[1].drawing.suit, SheetDrawing::Suit::Heart);
    EXPECT_EQ(frames[2].drawing.rank, "A");
    const auto layout = SheetLayout::pack(frames);
    ASSERT_TRUE(layout);
    const RgbaImage page = SheetPainter::paint(*layout, frames);
    // Reads a pixel by its position inside frame i, since the place on the page depends on the
    // packing.
    const auto px = [&](std::size_t i, int x, int y) {
        const auto& at = layout->places()[i];
        return page.pixel(at.x + x, at.y + y);
    };
    EXPECT_EQ(px(1, 20, 20), frames[1].color) << "inside the heart";
    EXPECT_EQ(px(1, 20, 2).a, 0) << "between the heart's lobes";
    EXPECT_EQ(px(1, 0, 39).a, 0);
    // The exact shape of the letter is left open: of the 40 * 48 = 1920 pixels, more than 150 must
    // have precisely the frame colour.
    int inked = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 40; ++x) {
            inked += px(2, x, y) == frames[2].color ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 150) << "the letter";
    EXPECT_EQ(px(2, 0, 0).a, 0);
    EXPECT_EQ(px(3, 55, 75), frames[3].color);
    EXPECT_EQ(px(3, 0, 0).a, 0) << "a rounded corner";
    EXPECT_NE(px(4, 55, 75), px(4, 30, 40)) << "the back's ring stands out of its lattice";
    // The cross is white whatever colour the frame line gives, here #b53a3a.
    EXPECT_EQ(px(5, 32, 32), (RgbaImage::Color{255, 255, 255, 255})) << "the cross";
}

class SheetLoadTest : public engine::testing::AssetFixture {};

TEST_F(SheetLoadTest, TheEngineReadsTheWrittenSheet) {
    // An ampersand is special in XML, so finding the frame by this name shows that it survives
    // being written and read.
    const auto frames = parse("btn&ok.png 120 40 #40a040\nstar.png 30 32 #e0c020\n");
    const auto layout = SheetLayout::pack(frames);
    ASSERT_TRUE(layout);
    // The plist names its picture without the folder although both files lie in ui/. The texture
    // checks below pass only if the engine finds the picture beside the plist.
    write("ui/cards.plist", PlistWriter::write(*layout, frames, "cards.png"));
    const auto png = PngWriter::encode(SheetPainter::paint(*layout, frames));
    write("ui/cards.png", std::string(png.begin(), png.end()));

    auto* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/cards.plist")) << allLines();
    // Loading can succeed and still log a complaint, so the captured lines must be empty too.
    EXPECT_TRUE(lines_.empty()) << allLines();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const engine::SpriteFrame* frame = cache->getSpriteFrameByName(frames[i].name);
        ASSERT_NE(frame, nullptr) << frames[i].name;
        const auto& at = layout->places()[i];
        EXPECT_EQ(frame->getRect().origin.x, at.x);
        EXPECT_EQ(frame->getRect().origin.y, at.y);
        EXPECT_EQ(frame->getRect().size.width, at.width);
        EXPECT_EQ(frame->getOriginalSize().height, at.height);
        ASSERT_NE(frame->getTexture(), nullptr);
        // The texture is the whole page, while the frame's rectangle covers only its own place.
        EXPECT_EQ(frame->getTexture()->getContentSize().width, layout->pageWidth());
        EXPECT_EQ(frame->getTexture()->getContentSize().height, layout->pageHeight());
    }
}

} // namespace
