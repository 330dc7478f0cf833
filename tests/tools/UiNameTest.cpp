/*
 * Checks the list of UI names on its way into the game: the list is parsed, turned into C++ source
 * with a scrambled table, and that source is read back and printed as a list again. Other tests
 * look at the scrambled bytes directly and compare the table built into the program with the
 * listed names. Bad lists and damaged generated code must be refused with the exact file, line and
 * reason.
 */
#include "ToolFixture.h"
#include "services/UiNameTable.h"
#include "tools/assetc/UiNameCode.h"
#include "tools/assetc/UiNameList.h"

#include <gtest/gtest.h>

using namespace assetc;

namespace {

UiNameList::Names parse(const std::string& text) {
    return UiNameList::parse(SourceFile::fromText("names.txt", text));
}

// Turns the outcome into a string so that a test can compare it in one step. Input that is wrongly
// accepted gives "(accepted)", which matches no message; exceptions other than SourceError pass
// through and fail the test.
std::string expectError(const std::function<void()>& run) {
    try {
        run();
    } catch (const SourceError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(UiNameTest, ListToGeneratedCodeToPrintedRoundTrips) {
    // 63 bytes, the longest name that fits a 64-byte entry; the bad-list test below shows 64 being
    // refused.
    const std::string longest(UiNameTable::kEntrySize - 1, 'n');
    const std::string source = "# widgets\n"
                               "20\tTitle\n"
                               "1\tBackground\n"
                               "\n"
                               "3802\t" +
                               longest +
                               "\n"
                               "0\tpopup/notice.csb\n"
                               "7\tÉtiquette\n";
    const std::string code = UiNameCode::generate(parse(source), "names.txt");
    // The list is given out of order (20, 1, 3802, 0, 7) and comes back sorted by id, without its
    // comment and blank line.
    EXPECT_EQ(UiNameList::toSource(UiNameCode::parse(code, "UiNameData.cpp")),
              "0\tpopup/notice.csb\n1\tBackground\n7\tÉtiquette\n20\tTitle\n3802\t" + longest +
                  "\n");
    // The names themselves never show in the generated source.
    EXPECT_EQ(code.find("Background"), std::string::npos);
    // The table is 3803 x 64 = 243392 bytes, so the limit holds only if empty entries are written
    // in short form, as the token E_, instead of byte by byte.
    EXPECT_LT(code.size(), 40000u);
}

TEST(UiNameTest, EveryByteOfTheTableIsScrambledThePaddingToo) {
    const auto table = UiNameCode::scrambledTable({{2, "ab"}});
    ASSERT_EQ(table.size(), UiNameTable::kEntries * UiNameTable::kEntrySize);
    // Entries lie back to back, so entry 2 starts at byte 128.
    const std::size_t entry = 2 * UiNameTable::kEntrySize;
    // The scrambling depends on the offset in the whole table, and applying it a second time
    // restores the byte.
    EXPECT_EQ(UiNameTable::scramble(table[entry], entry), 'a');
    EXPECT_EQ(UiNameTable::scramble(table[entry + 1], entry + 1), 'b');
    // Samples an empty entry (byte 0), the padding right behind "ab" (byte 130) and the table's
    // last byte. A scrambled zero is expected in all three places.
    for (std::size_t offset : {std::size_t{0}, entry + 2, table.size() - 1}) {
        EXPECT_EQ(table[offset], UiNameTable::scramble(0, offset)) << offset;
    }
}

// The data the build generated from assets-src/ui-names.txt is the game's table.
TEST(UiNameTest, TheGameTableHoldsTheListedNames) {
    const auto names =
        UiNameList::parse(SourceFile::read(tests::sourcePath("assets-src/ui-names.txt")));
    // Without this, an empty list would agree with an empty table and the test would prove
    // nothing.
    ASSERT_FALSE(names.empty());
    // Has to come before the names are read, since the table is built into the program in
    // scrambled form.
    UiNameTable::unscrambleOnce();
    for (int id = 0; id < UiNameTable::kEntries; ++id) {
        auto it = names.find(id);
        // ASSERT stops at the first difference; a shifted table would otherwise report thousands.
        ASSERT_EQ(UiNameTable::name(id), it == names.end() ? "" : it->second) << "entry " << id;
    }
    EXPECT_EQ(resourceName(1), "Background");
}

TEST(UiNameTest, BadListsNameTheFileAndLine) {
    const std::string tooLong(UiNameTable::kEntrySize, 'x');
    struct Case {
        std::string text;
        const char* message;
    };
    // Id 3803 is one past the end and gets the range message, while -1 is not made of digits and
    // so fails as a malformed line.
    const Case cases[] = {
        {"3803\tX\n", "names.txt:1: error: entry id 3803 is outside the table (0 to 3802)"},
        {"-1\tX\n", "names.txt:1: error: a line is an entry id (0 to 3802), a TAB and the name"},
        {"5 Close\n", "names.txt:1: error: a line is an entry id (0 to 3802), a TAB and the name"},
        {"# c\n5\t\n", "names.txt:2: error: entry 5 has no name"},
        {"5\tA\tB\n", "names.txt:1: error: a name has no TAB in it"},
        {"9\t" + tooLong + "\n",
         "names.txt:1: error: the name of entry 9 is 64 bytes; at most 63 fit"},
        {"5\tA\n6\tB\n5\tC\n", "names.txt:3: error: entry id 5 again (first on line 1)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(expectError([&] { parse(c.text); }), c.message) << c.text;
    }
}

TEST(UiNameTest, ReadingBackRefusesBrokenGeneratedCode) {
    const std::string good = UiNameCode::generate({{1, "A"}}, "names.txt");
    const auto lineOf = [&](const std::string& needle) {
        // Lines count from 1, so this is one more than the line breaks before the first match. The
        // needle must occur in the generated code.
        return 1 + std::count(good.begin(), good.begin() + good.find(needle), '\n');
    };
    std::string shortTable = good;
    // Removes one empty entry, which leaves 3802. The reader can notice this only at the closing
    // brace, so that is the line it names.
    shortTable.erase(shortTable.rfind("E_,"), 3);
    std::string badByte = good;
    // The 9 skips the comment, the space and the brace, so that the four characters of the first
    // byte, 0x and two digits, are replaced by one with a bad digit.
    badByte.replace(badByte.find("/* 1 */ {0x") + 9, 4, "0x1g");

    EXPECT_EQ(expectError([&] { UiNameCode::parse(shortTable, "gen.cpp"); }),
              "gen.cpp:" + std::to_string(lineOf("};")) +
                  ": error: 3802 entries; the table has 3803");
    EXPECT_EQ(expectError([&] { UiNameCode::parse(badByte, "gen.cpp"); }),
              "gen.cpp:" + std::to_string(lineOf("/* 1 */")) +
                  ": error: expected a byte (0x00 to 0xff), found '0x1g'");
    EXPECT_EQ(expectError([&] { UiNameCode::parse("int x;", "gen.cpp"); }),
              "gen.cpp:1: error: no #define of the empty entry E_");
}

} // namespace
