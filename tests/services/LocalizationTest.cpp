#include "services/Localization.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Component.h"
#include "engine/ui/Text.h"
#include "services/Settings.h"
#include "services/UiNameTable.h"
#include "tests/services/TextFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::Size;
using engine::ui::Text;

const std::string kJapanese = "\xE6\x97\xA5\xE6\x9C\xAC"; // two wide characters
constexpr const char* kWest = "ghost/lowall_west.ttf";

class MainTableTest : public TextFixture {};

TEST_F(MainTableTest, CellsByIdAndLanguage) {
    writeTable("grant.csv", "\xEF\xBB\xBF"
                            "Play\tJouer\tSpielen\n"
                            "Only first\n"
                            "First\t\tThird\n"
                            "Two#lines\n"
                            "no LF at the end");
    loadStringTable();
    EXPECT_EQ(getStringById(0), "Play");
    EXPECT_EQ(getStringById(0, 1), "Jouer");
    setLanguageIndex(2);
    EXPECT_EQ(getStringById(0), "Spielen");
    EXPECT_EQ(getStringById(1), "Only first"); // the row ends before the language's column
    EXPECT_EQ(getStringById(2, 1), "First");   // an empty cell
    EXPECT_EQ(getStringById(2), "Third");
    EXPECT_EQ(getStringById(3), "Two\nlines");
    EXPECT_EQ(getStringById(4), "");
    EXPECT_EQ(getStringById(-1), "");
    EXPECT_EQ(getStringById(620, 0), "");
    EXPECT_EQ(getStringById(0, 30), "Play");
    EXPECT_TRUE(logs_.empty());
}

TEST_F(MainTableTest, ExcessLinesAndCellsAreDroppedWithOneLineEach) {
    std::string plain;
    for (int r = 0; r < 622; ++r) {
        const int cells = r == 0 ? 32 : r == 5 ? 31 : 1;
        for (int c = 0; c < cells; ++c) {
            plain += (c ? "\t" : "") + std::to_string(r) + ":" + std::to_string(c);
        }
        plain += "\n";
    }
    writeTable("grant.csv", plain);
    loadStringTable();
    EXPECT_EQ(getStringById(0, 29), "0:29");
    EXPECT_EQ(getStringById(5, 29), "5:29");
    EXPECT_EQ(getStringById(619, 7), "619:0");
    EXPECT_EQ(getStringById(620, 0), "");
    EXPECT_EQ(logs_.size(), 2u);
    EXPECT_EQ(logsContaining("622 lines"), 1u);
    EXPECT_EQ(logsContaining("32 cells"), 1u);
}

TEST_F(MainTableTest, MissingOrEmptyFileLeavesEveryTextEmpty) {
    writeTable("grant.csv", "Play\n");
    loadStringTable();
    ASSERT_EQ(getStringById(0), "Play");

    const auto empty = dir_ / "empty";
    std::filesystem::create_directories(empty / "wood");
    engine::FileUtils::getInstance()->setResourceRoot(empty.string());
    loadStringTable();
    loadStringTable();
    EXPECT_EQ(getStringById(0), "");
    EXPECT_EQ(logsContaining("wood/grant.csv"), 1u);
    EXPECT_TRUE(UiNameTable::isUnscrambled());

    std::ofstream(empty / "wood" / "grant.csv", std::ios::binary) << "";
    loadStringTable();
    EXPECT_EQ(getStringById(0), "");
    EXPECT_EQ(logsContaining("no complete line"), 1u);
}

TEST_F(MainTableTest, LanguageIndexStaysInsideTheTable) {
    setLanguageIndex(29);
    EXPECT_EQ(languageIndex(), 29);
    EXPECT_EQ(getIntSetting("grant_index", -1), 29);
    setLanguageIndex(30);
    setLanguageIndex(-1);
    EXPECT_EQ(languageIndex(), 29);
    EXPECT_EQ(logs_.size(), 2u);

    logs_.clear();
    setIntSetting("grant_index", 57); // a damaged store
    EXPECT_EQ(languageIndex(), 0);
    EXPECT_EQ(languageIndex(), 0);
    EXPECT_EQ(logsContaining("57"), 1u);
}

// Labels as an editor file makes them: font size 20 (ASCII 10 wide, others 20, lines 24
// high) and, unless told otherwise, a "ComExtensionData" with the custom property.
class LocalizedTextTest : public TextFixture {
protected:
    void TearDown() override {
        labels_.clear();
        engine::AutoreleasePool::instance().drain();
        TextFixture::TearDown();
    }
    Text* label(std::optional<std::string> property, Size area = Size()) {
        Text* text = Text::create("", "", 20);
        if (property) {
            auto* data = engine::ComExtensionData::create();
            data->setCustomProperty(*property);
            text->addComponent(data);
        }
        text->setTextAreaSize(area);
        text->setScale(0.7f);
        labels_.emplace_back(text);
        return text;
    }
    std::vector<engine::RefPtr<Text>> labels_;
};

struct FitCase {
    const char* what;
    int language;
    std::optional<std::string> property;
    Size area; // a text area makes the measured size exact; none measures the text
    std::string text;
    float scale;
};

TEST_F(LocalizedTextTest, ScalesIntoTheEditorBox) {
    const Size m(100, 50);
    const FitCase cases[] = {
        {"29 grows to its cap", 29, "200*50", m, "abc", 1.3f},
        {"others are held by the height", 0, "200*50", m, "abc", 1.0f},
        {"too wide in 29", 29, "200*50", Size(400, 50), "abc", 0.5f},
        {"too wide", 0, "200*50", Size(400, 50), "abc", 0.5f},
        {"29 has 1.3 times the height", 29, "1000*30", m, "abc", 0.78f},
        {"too high", 0, "1000*30", m, "abc", 0.6f},
        {"others' cap", 0, "1000*1000", m, "abc", 1.05f},
        {"measured text", 0, "200*48", Size(), "abcdefghij", 1.05f},
        {"measured wide text", 4, "20*24", Size(), kJapanese, 0.5f},
        {"pieces after the second ignored", 0, "50*50*9", m, "abc", 0.5f},
        {"one piece", 0, "200", m, "abc", 0.7f},
        {"empty property", 0, "", m, "abc", 0.7f},
        {"short property", 0, "2*", m, "abc", 0.7f},
        {"no height", 0, "200*", m, "abc", 0.7f},
        {"empty first piece", 0, "*50", m, "abc", 0.7f},
        {"not numbers", 0, "wide*tall", m, "abc", 0.7f},
        {"number with junk", 0, "200px*50", m, "abc", 0.7f},
        {"zero box", 0, "200*0", m, "abc", 0.7f},
        {"negative box", 0, "-200*50", m, "abc", 0.7f},
        {"no component", 0, std::nullopt, m, "abc", 0.7f},
        {"empty text measures zero wide", 0, "200*50", Size(), "", 0.7f},
    };
    for (const FitCase& c : cases) {
        setLanguageIndex(c.language);
        Text* text = label(c.property, c.area);
        setLocalizedText(text, c.text);
        EXPECT_EQ(text->getString(), c.text) << c.what;
        EXPECT_FLOAT_EQ(text->getScaleX(), c.scale) << c.what;
        EXPECT_FLOAT_EQ(text->getScaleY(), c.scale) << c.what;
    }
    // Each unusable box is logged, and only once however often the label is set.
    EXPECT_EQ(logs_.size(), 6u);
    setLocalizedText(label("wide*tall", m), "abc");
    EXPECT_EQ(logs_.size(), 6u);
}

TEST_F(LocalizedTextTest, FitToAnExplicitBox) {
    const Size m(100, 50);
    const FitCase cases[] = {
        {"29 without the height factor", 29, std::nullopt, m, "abc", 1.0f},
        {"language 0", 0, std::nullopt, m, "abc", 1.0f},
        {"29 cap", 29, std::nullopt, Size(30, 20), "abc", 1.3f},
        {"others' cap", 0, std::nullopt, Size(30, 20), "abc", 1.05f},
        {"too high in 29", 29, std::nullopt, Size(100, 250), "abc", 0.2f},
        {"empty text", 0, std::nullopt, Size(), "", 0.7f},
    };
    const Size box(200, 50);
    for (const FitCase& c : cases) {
        setLanguageIndex(c.language);
        Text* text = label(c.property, c.area);
        text->setString(c.text);
        fitTextToBox(text, box);
        EXPECT_FLOAT_EQ(text->getScale(), c.scale) << c.what;
    }

    Text* text = label(std::nullopt, m);
    text->setString(kJapanese);
    setLanguageIndex(5);
    fitTextToBox(text, Size(0, 50));
    EXPECT_EQ(text->getFontName(), "ghost/low5.ttf"); // the font is applied all the same
    EXPECT_FLOAT_EQ(text->getScale(), 0.7f);
    EXPECT_EQ(logsContaining("box"), 1u);
}

struct FontCase {
    std::string text;
    int language;
    const char* font;
};

TEST_F(LocalizedTextTest, FontOfTheLanguage) {
    const FontCase cases[] = {
        {"Level 12 Bonus", 4, kWest},
        {kJapanese, 4, "ghost/low4.ttf"},
        {kJapanese, 3, kWest},
        {kJapanese, 29, "ghost/low29.ttf"},
        {kJapanese, 28, "ghost/low28.ttf"},
        {kJapanese, 0, kWest},
        {"", 11, kWest},
        {"caf\xC3\xA9", 6, kWest},
        {"two#lines", 18, kWest}, // "#" is only a line break in table files
    };
    for (const FontCase& c : cases) {
        setLanguageIndex(c.language);
        Text* text = label(std::nullopt);
        text->setString(c.text);
        applyLanguageFont(text);
        EXPECT_EQ(text->getFontName(), c.font) << c.text << " in " << c.language;
    }
}

TEST_F(LocalizedTextTest, TextsFromTheTableBrokenInTheLanguage) {
    writeTable("grant.csv", "Play\t\t\t\t" + kJapanese + "\naa bb cc dd ee\n");
    loadStringTable();
    Text* text = label("200*50", Size(100, 50));

    setLocalizedText(text, 0);
    EXPECT_EQ(text->getString(), "Play");
    EXPECT_EQ(text->getFontName(), kWest);
    EXPECT_FLOAT_EQ(text->getScale(), 1.0f);
    setLocalizedText(text, 1, 2);
    EXPECT_EQ(text->getString(), "aa bb cc \ndd ee");
    setLocalizedText(text, std::string("one two three"), 2);
    EXPECT_EQ(text->getString(), "one two \nthree");

    setLanguageIndex(4); // no spaces: the line breaks count characters
    setLocalizedText(text, 0);
    EXPECT_EQ(text->getString(), kJapanese);
    EXPECT_EQ(text->getFontName(), "ghost/low4.ttf");
    setLocalizedText(text, 1, 2);
    EXPECT_EQ(text->getString(), "aa bb c\nc dd ee");
    EXPECT_EQ(breakLines("abcdefg", 3), "abc\nde\nfg");
    EXPECT_FALSE(languageUsesSpaces());

    // An explicit box is applied after the editor box.
    setLanguageIndex(29);
    setLocalizedText(text, 0, Size(1000, 30));
    EXPECT_FLOAT_EQ(text->getScale(), 0.6f);
    EXPECT_TRUE(logs_.empty());
}

TEST_F(LocalizedTextTest, NoLabelIsLoggedNotFollowed) {
    setLocalizedText(nullptr, 0);
    setLocalizedText(nullptr, std::string("x"), 2);
    fitTextToBox(nullptr, Size(10, 10));
    applyLanguageFont(nullptr);
    EXPECT_EQ(logs_.size(), 3u);
}

} // namespace
