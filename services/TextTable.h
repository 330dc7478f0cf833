#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Reads the translated text tables: tab-separated files, one row per text and one column
// per language, stored scrambled with a one-byte XOR. The main table is read once at
// start-up (see Localization.h); the feature tables beside it in "wood/" are read on demand
// through `getString`, which keeps the one read last.
class TextTable {
public:
    using Rows = std::vector<std::vector<std::string>>;
    // A cell as a part of the unscrambled text.
    struct Span {
        std::size_t offset = 0;
        std::size_t length = 0;
    };
    using RowSink = std::function<void(const std::vector<Span>& cells)>;

    static constexpr int kRows = 620;
    static constexpr int kLanguages = 30;
    static constexpr const char* kFolder = "wood/";
    static constexpr const char* kMainTable = "wood/grant.csv";
    // Every byte of a shipped table file is stored XORed with this value.
    static constexpr unsigned char kScrambleByte = 0xA7;

    // Unscrambles and splits a table file into rows of cells: a TAB ends a cell, a LF ends
    // a cell and its row, "#" inside a cell is a line break. A last line without its LF is
    // not part of the table. The byte-order mark is skipped when present.
    static Rows parse(const std::vector<unsigned char>& bytes);
    // The same split without a string per cell: unscrambles `bytes` into `text` (where a
    // "#" becomes LF) and hands every complete row to `row` as spans of `text`.
    static void scan(const std::vector<unsigned char>& bytes, std::string& text,
                     const RowSink& row);

    // Text `row` of the feature table `file` (a name inside "wood/", such as
    // "grant_sales.csv") in the player's language, or the first column's text when that
    // cell is missing or empty; "" when the table has no such row or the file is missing.
    // One table is kept: asking for another file, or for a row past the kept table's end,
    // reads the file again.
    static std::string getString(const std::string& file, int row);
    // Forgets the kept feature table.
    static void clearCache();

    // The decimal text with "," before every third digit from the right: 1234567 gives
    // "1,234,567", -1234 gives "-1,234". The string form groups any text the same way,
    // keeping a leading "-" in front.
    static std::string withThousands(int value);
    static std::string withThousands(const std::string& digits);
};
