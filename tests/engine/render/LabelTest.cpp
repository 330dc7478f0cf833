// Labels: the font a label names (or the fallback), colour, alignment in the text area, line
// breaks, scale and bitmap-font labels.

#include "engine/render/FontCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Judges labels by counting lit pixels inside and outside the expected rectangles, so the checks
// hold without knowing exact glyph shapes.
class LabelTest : public RenderFixture {
protected:
    // The anchor at the lower left makes a label's position the corner of its box, which the
    // rectangles in the tests rely on.
    ui::Text* label(const std::string& text, float size, const std::string& font = "") {
        ui::Text* t = ui::Text::create(text, font, size);
        t->setAnchorPoint(Vec2(0, 0));
        scene_->addChild(t);
        return t;
    }
    // The threshold skips the faint edge pixels of smoothed glyphs.
    static bool lit(Color4B c) { return c.r > 100 || c.g > 100 || c.b > 100; }
    // The lit columns' span in a design rectangle: {first, last}, {-1, -1} when none.
    std::pair<float, float> litColumns(const Rect& area) const {
        float first = -1;
        float last = -1;
        // Walks one design unit at a time and reports the left edge of each column. Since a
        // negative first means nothing found yet, the area must not start left of 0.
        for (float x = area.minX(); x < area.maxX(); ++x) {
            if (count(Rect(x, area.minY(), 1, area.size.height), lit) > 0) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return {first, last};
    }
};

TEST_F(LabelTest, AlignmentPlacesLinesInTheTextArea) {
    struct Case {
        ui::TextHAlignment h;
        ui::TextVAlignment v;
        Rect inked; // where the ink must be, within the 200 × 60 area at (60, 60)
    };
    // The area spans 60..260 by 60..120 and a line is 24 high. Top lines therefore fill 96..120,
    // the centred one 78..102, and bottom ones 60..84. Each box is 60 wide, more than "ab" needs,
    // so only its place is checked.
    const Case cases[] = {
        {ui::TextHAlignment::Left, ui::TextVAlignment::Top, Rect(60, 96, 60, 24)},
        {ui::TextHAlignment::Right, ui::TextVAlignment::Top, Rect(200, 96, 60, 24)},
        {ui::TextHAlignment::Center, ui::TextVAlignment::Center, Rect(130, 78, 60, 24)},
        {ui::TextHAlignment::Left, ui::TextVAlignment::Bottom, Rect(60, 60, 60, 24)},
    };
    ui::Text* t = label("ab", 20);
    t->setTextAreaSize(Size(200, 60));
    t->setPosition(Vec2(60, 60));
    for (const Case& c : cases) {
        t->setTextHorizontalAlignment(c.h);
        t->setTextVerticalAlignment(c.v);
        render();
        // The minimum guards against an empty picture, where the two counts would agree at 0. The
        // larger rectangle reaches past the text area, so ink that left it is counted too.
        const int inside = count(c.inked, lit);
        const int all = count(Rect(40, 40, 240, 100), lit);
        EXPECT_GT(inside, 20) << int(c.h) << "/" << int(c.v);
        EXPECT_EQ(inside, all) << int(c.h) << "/" << int(c.v) << ": ink outside its place";
    }
}

TEST_F(LabelTest, LinesBreakWhereTheLayoutBreaksThem) {
    // Two lines, each in its slot of one line height (24).
    ui::Text* t = label("one\ntwo", 20);
    t->setPosition(Vec2(100, 60)); // 30 × 48: lines at 84..108 and 60..84
    render();
    // Each band lies inside its line's slot, 86..106 in 84..108 and 62..82 in 60..84, so ink of
    // one line cannot count for the other. The last two checks look for stray lines above and
    // below.
    EXPECT_GT(count(Rect(100, 86, 40, 20), lit), 20);
    EXPECT_GT(count(Rect(100, 62, 40, 20), lit), 20);
    EXPECT_EQ(count(Rect(100, 110, 60, 30), lit), 0);
    EXPECT_EQ(count(Rect(100, 30, 60, 28), lit), 0);
}

TEST_F(LabelTest, TextWiderInTheRealFontIsSqueezedOnlyIntoATextArea) {
    // "WWWW" measures 4 × 10 = 40 wide; DejaVu's W is wider than that.
    ui::Text* area = label("WWWW", 20);
    // The width alone is set; the line must then fit between 20 and 60.
    area->setTextAreaSize(Size(40, 0));
    area->setPosition(Vec2(20, 80));
    // Without a text area the word keeps its own width and stays centred on its anchor.
    ui::Text* free = label("WWWW", 20);
    // The measured box is 180..220, and the wider ink spills over both sides equally, so its
    // middle stays at 200.
    free->setAnchorPoint(Vec2(0.5f, 0));
    free->setPosition(Vec2(200, 80));
    render();
    const auto [first, last] = litColumns(Rect(0, 80, 80, 24));
    EXPECT_GE(first, 20);
    EXPECT_LE(last, 60);
    EXPECT_GT(last - first, 30);
    const auto [left, right] = litColumns(Rect(120, 80, 160, 24));
    // Well beyond the measured 40, so the glyphs kept their real width.
    EXPECT_GT(right - left, 60) << "not squeezed";
    EXPECT_NEAR((left + right) / 2, 200, 3) << "centred on the anchor";
}

TEST_F(LabelTest, ColourOpacityAndScaleApply) {
    ui::Text* t = label("HHHH", 20);
    t->setTextColor(Color4B(255, 0, 0, 255));
    t->setPosition(Vec2(40, 80));
    t->setScale(2); // 80 × 48
    ui::Text* faded = label("HHHH", 20);
    faded->setPosition(Vec2(200, 80));
    faded->setOpacity(0);
    render();
    const auto [first, last] = litColumns(Rect(20, 80, 140, 48));
    EXPECT_GT(last - first, 60) << "scaled twice";
    // Smoothed edges blend red with the black background, so even they must show hardly any green
    // or blue.
    EXPECT_EQ(count(Rect(20, 80, 140, 48), [](Color4B c) { return c.g > 40 || c.b > 40; }), 0)
        << "red only";
    EXPECT_GT(count(Rect(20, 80, 140, 48), [](Color4B c) { return c.r > 200; }), 100);
    EXPECT_EQ(count(Rect(190, 70, 100, 40), lit), 0) << "opacity 0";
}

TEST_F(LabelTest, TheNamedFontIsUsedAndAMissingOneFallsBackOnce) {
    // A font found through FileUtils: no fallback needed.
    std::filesystem::create_directories(root_ / "fonts");
    // A copy of the fallback font under another name is sure to be readable. One open file and no
    // log lines show that the name itself was resolved.
    std::filesystem::copy_file(render::FontCache::kFallbackFontPath, root_ / "fonts/label.ttf");
    label("ok", 20, "fonts/label.ttf")->setPosition(Vec2(20, 20));
    render();
    EXPECT_EQ(renderer_->fonts().fileCount(), 1u);
    EXPECT_TRUE(lines_.empty()) << allLines();

    label("no", 20, "fonts/gone.ttf")->setPosition(Vec2(20, 100));
    // This file exists but cannot be parsed, so it fails at a later point than the missing one and
    // has its own message.
    writeFile("fonts/broken.ttf", "not a font");
    label("bad", 20, "fonts/broken.ttf")->setPosition(Vec2(120, 100));
    render();
    // The second frame shows that a failed font is remembered: each message still appears once.
    render();
    EXPECT_EQ(countLines("missing font: fonts/gone.ttf"), 1u) << allLines();
    EXPECT_EQ(countLines("cannot read the font"), 1u) << allLines();
    EXPECT_GT(count(Rect(20, 100, 30, 24), lit), 20) << "drawn in the fallback font";
    EXPECT_GT(count(Rect(120, 100, 40, 24), lit), 20) << "drawn in the fallback font";
}

TEST_F(LabelTest, ABitmapFontLabelDrawsInItsBox) {
    ui::TextBMFont* t = ui::TextBMFont::create("12", "fonts/digits.fnt");
    t->setPosition(Vec2(160, 90)); // 38.4 × 32 around the centre
    scene_->addChild(t);
    render();
    // The box covers about 141..179 by 74..106; the bands checked next start above 110 and end at
    // 70, clear of it.
    EXPECT_GT(count(Rect(140, 74, 40, 32), lit), 40);
    EXPECT_EQ(count(Rect(100, 110, 120, 40), lit), 0);
    EXPECT_EQ(count(Rect(100, 30, 120, 40), lit), 0);
}

} // namespace
