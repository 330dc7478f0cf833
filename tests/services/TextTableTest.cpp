#include "services/TextTable.h"
#include "services/Localization.h"
#include "tests/services/TextFixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Rows = TextTable::Rows;

struct ParseCase {
    const char* name;
    std::string plain;
    Rows rows;
};

TEST(TextTableParse, CellsRowsBomAndLineBreaks) {
    const ParseCase cases[] = {
        {"cells and rows", "a\tb\nc\n", {{"a", "b"}, {"c"}}},
        {"byte-order mark skipped",
         "\xEF\xBB\xBF"
         "abcd\tx\n",
         {{"abcd", "x"}}},
        {"no byte-order mark: nothing skipped", "abcd\tx\n", {{"abcd", "x"}}},
        {"half a byte-order mark is text",
         "\xEF\xBB"
         "a\n",
         {{"\xEF\xBB"
           "a"}}},
        {"# is a line break", "one#two\t#\n", {{"one\ntwo", "\n"}}},
        {"last line without LF dropped", "a\nb\tc", {{"a"}}},
        {"empty cells and lines kept", "\t\n\n x \n", {{"", ""}, {""}, {" x "}}},
        {"CR is part of the cell", "a\r\n", {{"a\r"}}},
        {"nothing", "", {}},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(TextTable::parse(scrambled(c.plain)), c.rows) << c.name;
    }
}

TEST(TextTableParse, UnscramblesEveryByte) {
    // The stored bytes are not the text: a parser that skipped the XOR would see no TAB.
    const std::vector<unsigned char> stored = {'a' ^ 0xA7, '\t' ^ 0xA7, 0xC3 ^ 0xA7, 0xA9 ^ 0xA7,
                                               '\n' ^ 0xA7};
    EXPECT_EQ(TextTable::parse(stored), (Rows{{"a", "\xC3\xA9"}}));
}

TEST(TextTableWithThousands, GroupsByThree) {
    const std::pair<int, const char*> numbers[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-123, "-123"},
        {-1234, "-1,234"},
        {-999999, "-999,999"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [value, text] : numbers) {
        EXPECT_EQ(TextTable::withThousands(value), text) << value;
    }
    const std::pair<const char*, const char*> digits[] = {
        {"12345", "12,345"}, {"123456", "123,456"}, {"", ""},   {"1", "1"},
        {"-12", "-12"},      {"-1234", "-1,234"},   {"-", "-"},
    };
    for (const auto& [in, out] : digits) {
        EXPECT_EQ(TextTable::withThousands(std::string(in)), out) << in;
    }
}

class FeatureTableTest : public TextFixture {};

TEST_F(FeatureTableTest, CellInTheLanguageOrTheFirstColumn) {
    writeTable("grant_sales.csv", "sale\tsolde\n"
                                  "only first\n"
                                  "first\t\tthird\n"
                                  "line#break\n");
    setLanguageIndex(1);
    EXPECT_EQ(TextTable::getString("grant_sales.csv", 0), "solde");
    EXPECT_EQ(TextTable::getString("grant_sales.csv", 1), "only first"); // short row
    EXPECT_EQ(TextTable::getString("grant_sales.csv", 2), "first");      // empty cell
    EXPECT_EQ(TextTable::getString("grant_sales.csv", 3), "line\nbreak");
    setLanguageIndex(2);
    EXPECT_EQ(TextTable::getString("grant_sales.csv", 2), "third");
    EXPECT_EQ(TextTable::getString("grant_sales.csv", 4), "");
    EXPECT_EQ(TextTable::getString("grant_sales.csv", -1), "");
}

TEST_F(FeatureTableTest, KeepsTheFileReadLastUntilAnotherOrARowPastItsEnd) {
    writeTable("grant_sales.csv", "old\n");
    EXPECT_EQ(TextTable::getString("grant_sales.csv", 0), "old");
    writeTable("grant_sales.csv", "new\n");
    EXPECT_EQ(TextTable::getString("grant_sales.csv", 0), "old"); // served from the cache

    EXPECT_EQ(TextTable::getString("grant_sales.csv", 9999), ""); // reads the file again
    writeTable("grant_sales.csv", "newer\n");
    EXPECT_EQ(TextTable::getString("grant_sales.csv", 0), "new"); // and keeps it

    // Alternating between two tables reads each of them every time.
    writeTable("grant_flower_sale.csv", "flower\n");
    EXPECT_EQ(TextTable::getString("grant_flower_sale.csv", 0), "flower");
    EXPECT_EQ(TextTable::getString("grant_sales.csv", 0), "newer");
    writeTable("grant_flower_sale.csv", "rose\n");
    EXPECT_EQ(TextTable::getString("grant_flower_sale.csv", 0), "rose");
    EXPECT_TRUE(logs_.empty());
}

TEST_F(FeatureTableTest, MissingFileIsLoggedOnceAndFoundOnceItExists) {
    EXPECT_EQ(TextTable::getString("grant_asia_journey.csv", 0), "");
    EXPECT_EQ(TextTable::getString("grant_asia_journey.csv", 3), "");
    EXPECT_EQ(logsContaining("wood/grant_asia_journey.csv"), 1u);
    writeTable("grant_asia_journey.csv", "journey\n");
    EXPECT_EQ(TextTable::getString("grant_asia_journey.csv", 0), "journey");
}

} // namespace
