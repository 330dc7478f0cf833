/*
 * Checks a text table on its way from plain tab-separated source to the game. The source is parsed
 * into rows, encoded into the scrambled shipped bytes, then read back both by the tool's decoder
 * and by the game's own reader, so a format change on one side alone shows up here. The remaining
 * tests feed in bad input and compare the whole error text, including file name and line number.
 */
#include "services/TextTable.h"
#include "tools/assetc/ShippedTable.h"
#include "tools/assetc/SourceFile.h"
#include "tools/assetc/TextTableSource.h"

#include <gtest/gtest.h>

using namespace assetc;

namespace {

using Options = TextTableSource::Options;

// The text gets the made-up file name t.tsv, which is why the expected messages below start with
// it.
TextTableSource::Rows parse(const std::string& text, Options options = {}) {
    return TextTableSource::parse(SourceFile::fromText("t.tsv", text), options);
}

// Comments, an empty line, a gap in the ids, a trailing empty cell, a line break and
// non-ASCII text: all that the plain source may hold.
const std::string kSource = "\xEF\xBB\xBF# languages: en, fr, ja\n"
                            "0\tPlay\tJouer\tプレイ\n"
                            "\n"
                            "# a gap: rows 1 and 2 are empty\n"
                            "3\tTwo#lines\t\t二行\n"
                            "4\tOnly English\t\n"
                            "6\n"
                            "7\t\t\tだけ\n";
// Printing drops the byte-order mark, comments, blank lines and rows without text, so row 6 is
// gone. Row 4 loses its trailing TAB, but row 3 keeps its empty middle cell because a filled one
// follows.
const std::string kNormalised = "0\tPlay\tJouer\tプレイ\n"
                                "3\tTwo#lines\t\t二行\n"
                                "4\tOnly English\n"
                                "7\t\t\tだけ\n";

TEST(TextTableTest, SourceToShippedToPrintedRoundTrips) {
    // Three languages and ten rows: the highest id is 7, so rows 8 and 9 come from padding.
    const auto rows = parse(kSource, Options{3, 10});
    ASSERT_EQ(rows.size(), 10u);
    for (const auto& row : rows) {
        EXPECT_EQ(row.size(), 3u);
    }
    const std::vector<unsigned char> shipped = ShippedTable::encode(rows);
    EXPECT_EQ(ShippedTable::toSource(ShippedTable::decode(shipped, "t.csv")), kNormalised);

    // Every byte is stored XORed, the byte-order mark first.
    ASSERT_GE(shipped.size(), 3u);
    // XOR with the same byte undoes itself, so this recovers the plain byte.
    EXPECT_EQ(shipped[0] ^ TextTable::kScrambleByte, 0xEF);
    EXPECT_EQ(shipped[1] ^ TextTable::kScrambleByte, 0xBB);
    EXPECT_EQ(shipped[2] ^ TextTable::kScrambleByte, 0xBF);
    EXPECT_EQ(shipped.back() ^ TextTable::kScrambleByte, '\n');
}

TEST(TextTableTest, TheGameReadsTheShippedFormCellForCell) {
    const auto shipped = ShippedTable::encode(parse(kSource, Options{3, 620}));
    const TextTable::Rows rows = TextTable::parse(shipped);
    ASSERT_EQ(rows.size(), 620u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Play", "Jouer", "プレイ"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"", "", ""}));
    // A # inside a cell stands for a line break, which the game's reader puts in; the tool prints
    // it as # again.
    EXPECT_EQ(rows[3][0], "Two\nlines");
    EXPECT_EQ(rows[7][2], "だけ");
    EXPECT_EQ(rows[619].size(), 3u);
}

TEST(TextTableTest, WithoutALanguageCountRowsKeepTheirOwnCells) {
    const auto rows = parse("1\ta\tb\n3\tc\n");
    // Ids 1 and 3 leave gaps at 0 and 2. A gap is one empty cell, not zero cells, and decoding
    // gives back the same shape.
    const TextTableSource::Rows expected = {{""}, {"a", "b"}, {""}, {"c"}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(ShippedTable::decode(ShippedTable::encode(rows), "t.csv"), expected);
    EXPECT_TRUE(parse("# only a comment\n").empty());
}

TEST(TextTableTest, BadSourcesNameTheFileAndLine) {
    struct Case {
        const char* text;
        Options options;
        const char* message;
    };
    // Columns count bytes from 1: in "1", TAB, "a", 0x01 the control character is at column 4. A
    // trailing TAB adds a cell, so a, b and an empty cell exceed two languages. The bytes ED A0 80
    // would encode a surrogate, which UTF-8 forbids.
    const Case cases[] = {
        {"5\tA\n3\tB\n", {}, "t.tsv:2: error: row id 3 after row id 5: ids must ascend"},
        {"2\tA\n# c\n2\tB\n", {}, "t.tsv:3: error: row id 2 again (first on line 1)"},
        {"1\ta\tb\tc\n", {2, -1}, "t.tsv:1: error: 3 cells, but the table has 2 languages"},
        {"1\ta\tb\t\n", {2, -1}, "t.tsv:1: error: 3 cells, but the table has 2 languages"},
        {"3\tx\n4\ty\n", {0, 4}, "t.tsv:2: error: row id 4 is past the table's 4 rows (0 to 3)"},
        {"hello\tx\n",
         {},
         "t.tsv:1: error: a line starts with its row id (digits) and a TAB before the cells"},
        {" 1\tx\n",
         {},
         "t.tsv:1: error: a line starts with its row id (digits) and a TAB before the cells"},
        {"12345678\tx\n", {}, "t.tsv:1: error: row id 12345678 is too large (at most 999999)"},
        {"# c\n1\tx\r\n",
         {},
         "t.tsv:2: error: carriage return at column 4: the file must have LF line ends only"},
        {"1\t\xC3\x28\n", {}, "t.tsv:1: error: not UTF-8: byte 0xC3 at column 3"},
        {"1\t\xED\xA0\x80\n", {}, "t.tsv:1: error: not UTF-8: byte 0xED at column 3"},
        {"1\ta\x01\n", {}, "t.tsv:1: error: control character 0x01 at column 4"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.text, c.options);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SourceError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(TextTableTest, PrintingRefusesFilesThatAreNotShippedTables) {
    // These bytes are readable text that was not XORed, so they must be refused.
    std::vector<unsigned char> plain = {'0', '\t', 'x', '\n'};
    EXPECT_THROW(ShippedTable::decode(plain, "t.csv"), SourceError);

    auto unterminated = ShippedTable::encode({{"a"}});
    // The encoded table ends in LF; one more scrambled byte starts a line that has no end.
    unterminated.push_back('b' ^ TextTable::kScrambleByte);
    try {
        ShippedTable::decode(unterminated, "t.csv");
        ADD_FAILURE() << "accepted a table whose last line has no LF";
    } catch (const SourceError& e) {
        EXPECT_STREQ(e.what(), "t.csv: error: the last line has no LF, so the game leaves it out");
    }
}

} // namespace
