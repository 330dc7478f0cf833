#pragma once

#include <string>
#include <vector>

// Reads the translated text tables: tab-separated files, one row per text and one column
// per language, stored scrambled with a one-byte XOR.
class TextTable {
public:
    static constexpr int kRows = 620;
    static constexpr int kLanguages = 30;
    static constexpr const char* kMainTable = "wood/grant.csv";
    // Every byte of a shipped table file is stored XORed with this value.
    static constexpr unsigned char kScrambleByte = 0xA7;

    // Unscrambles and splits a table file into rows of cells: a TAB ends a cell, a LF ends
    // a cell and its row, "#" inside a cell is a line break. A last line without its LF is
    // not part of the table. The byte-order mark is skipped when present.
    static std::vector<std::vector<std::string>> parse(const std::vector<unsigned char>& bytes);
};
