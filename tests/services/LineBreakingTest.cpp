#include "services/LineBreaking.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct BreakCase {
    const char* text;
    int lines;
    bool usesSpaces;
    const char* expected;
};

TEST(BreakLines, BalancedLines) {
    const BreakCase cases[] = {
        // Words keep their trailing spaces; the first lines take the extra words.
        {"aa bb cc dd ee", 2, true, "aa bb cc \ndd ee"},
        {"aa bb cc dd ee", 3, true, "aa bb \ncc dd \nee"},
        {"word", 2, true, "word"},
        {"a b c", 5, true, "a \nb \nc"},
        {"a  b", 2, true, "a  \nb"},
        {"  lead x", 2, true, "  lead \nx"},
        {"one two ", 2, true, "one \ntwo "},
        {"", 3, true, ""},
        {"a b c", 1, true, "a b c"},
        {"a b c", 0, true, "a b c"},
        {"a b c", -4, true, "a b c"},
        // Without spaces the units are code points, spaces included.
        {"abcdefg", 3, false, "abc\nde\nfg"},
        {"a b", 2, false, "a \nb"},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99", 2, false,
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\n\xE3\x81\xA7\xE3\x81\x99"},
        {"\xF0\x9F\x98\x80x", 2, false, "\xF0\x9F\x98\x80\nx"},
        {"ab", 5, false, "a\nb"},
        // Broken UTF-8 matters only where code points are counted.
        {"ab\xFF", 2, false, ""},
        {"\xC0\xAF", 1, false, ""},
        {"\xED\xA0\x80", 1, false, ""},
        {"\xE6\x97", 1, false, ""},
        {"ab\xFF cd", 2, true, "ab\xFF \ncd"},
    };
    for (const BreakCase& c : cases) {
        EXPECT_EQ(breakLines(c.text, c.lines, c.usesSpaces), c.expected)
            << '"' << c.text << "\" into " << c.lines;
    }
}

TEST(LanguageUsesSpaces, ScriptsWithoutSpaces) {
    const std::set<int> withoutSpaces = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28};
    for (int language = 0; language < 30; ++language) {
        EXPECT_EQ(languageUsesSpaces(language), !withoutSpaces.contains(language)) << language;
    }
}

TEST(IsBasicLatin, PrintableAsciiOnly) {
    EXPECT_TRUE(isBasicLatin(""));
    EXPECT_TRUE(isBasicLatin(" Level 12 ~!"));
    EXPECT_FALSE(isBasicLatin("a\nb"));
    EXPECT_FALSE(isBasicLatin("\t"));
    EXPECT_FALSE(isBasicLatin("\x7F"));
    EXPECT_FALSE(isBasicLatin("caf\xC3\xA9"));
}

} // namespace
