#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextMetrics.h"

#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using engine::ui::Text;
using engine::ui::TextMetrics;

namespace {

using TextTest = engine::testing::UiFixture;

TEST(TextMetricsTest, MeasuresCodePointsAndLines) {
    struct Case {
        const char* what;
        std::string text;
        Size size; // at font size 20: ASCII 10 wide, others 20, lines 24 apart
    };
    const Case cases[] = {
        {"empty", "", {0, 24}},
        {"ascii", "Hello", {50, 24}},
        {"two-byte", "\xC3\xA9t\xC3\xA9", {50, 24}},          // "été"
        {"three-byte", "\xE6\x97\xA5\xE6\x9C\xAC", {40, 24}}, // "日本"
        {"four-byte", "\xF0\x9F\x83\x8F!", {30, 24}},         // joker card and "!"
        {"lines take the widest", "ab\nabcd\n", {40, 72}},
        {"crlf like lf", "ab\r\nabc", {30, 48}},
        {"stray continuation byte", "a\x80z", {40, 24}}, // 10 + 20 + 10
        {"cut-off sequence", "\xE6\x97", {40, 24}},      // two bytes, two chars
        {"overlong form", "\xC0\xAF", {40, 24}},
        {"surrogate half", "\xED\xA0\x80", {60, 24}},
        {"invalid lead byte", "\xFF", {20, 24}},
    };
    const TextMetrics metrics = TextMetrics::forFontSize(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(metrics.measure(c.text), c.size);
    }
}

TEST(TextMetricsTest, WrapsAtSpacesAndBreaksOverlongWords) {
    const TextMetrics metrics = TextMetrics::forFontSize(20); // ASCII 10 wide
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"aa bb cc", 50, {"aa bb", "cc"}}, // "aa bb" is exactly 50
        {"aa bb cc", 49, {"aa", "bb", "cc"}},
        {"abcdefg hi", 30, {"abc", "def", "g", "hi"}},
        {"aa\nbb cc dd", 50, {"aa", "bb cc", "dd"}},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 40, {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E"}},
        {"aa bb", 0, {"aa bb"}}, // no width: no wrapping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @ " + std::to_string(c.width));
        std::vector<std::string> lines;
        for (const auto& line : metrics.layout(c.text, c.width)) {
            lines.push_back(TextMetrics::encodeUtf8(line));
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(TextMetricsTest, BitmapFontAdvancesEveryCharacterAlike) {
    const Size size = TextMetrics::forBitmapFont().measure("ab\xE6\x97\xA5\n");
    EXPECT_FLOAT_EQ(size.width, 0.6f * 32 * 3);
    EXPECT_FLOAT_EQ(size.height, 64);
}

TEST_F(TextTest, ContentSizeFollowsTextOrTextArea) {
    Text* text = Text::create("Score 10", "fonts/main.ttf", 20);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getContentSize(), Size(80, 24));

    text->setString("Score 100\n\xE2\x98\x85"); // second line: one star
    EXPECT_EQ(text->getContentSize(), Size(90, 48));

    text->setTextAreaSize(Size(60, 0)); // wraps, height from the lines
    EXPECT_EQ(text->getLines(), (std::vector<std::string>{"Score", "100", "\xE2\x98\x85"}));
    EXPECT_EQ(text->getContentSize(), Size(60, 72));
    EXPECT_EQ(text->getAutoRenderSize(), Size(90, 48));

    text->setTextAreaSize(Size(200, 30)); // a fixed box
    EXPECT_EQ(text->getContentSize(), Size(200, 30));

    text->ignoreContentAdaptWithSize(true);
    text->setFontSize(10);
    EXPECT_EQ(text->getContentSize(), Size(45, 24));
}

TEST_F(TextTest, UnusableFontSizeFallsBackToTheDefault) {
    Text* text = Text::create("ab", "", -3);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getFontSize(), Text::kDefaultFontSize);
    EXPECT_EQ(Text::kDefaultFontSize, 10);
    EXPECT_EQ(text->getContentSize(), Size(10, 12));
}

TEST_F(TextTest, BitmapTextSizesItself) {
    ui::TextBMFont* label = ui::TextBMFont::create("123", "fonts/digits.fnt");
    ASSERT_TRUE(label);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0.6f * 32 * 3);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 32);
    label->setString("12");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0.6f * 32 * 2);
    EXPECT_EQ(label->getFntFile(), "fonts/digits.fnt");
}

} // namespace
