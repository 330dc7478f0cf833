/*
 * Builds a table in which a row's index is its id. parse reads the id at the start of each line,
 * checks it against the ids before it and the limits in the options, and lets splitCells cut up
 * the rest. Ids must ascend, so rows grows only at its end, and gaps are filled with blank rows on
 * the way.
 */
#include "tools/assetc/TextTableSource.h"

#include <map>

namespace assetc {
namespace {

// Gives one cell more than there are TABs, so empty cells are kept: a, TAB, TAB, b is three cells,
// and an empty rest is one empty cell.
TextTableSource::Row splitCells(const std::string& text, std::size_t from) {
    TextTableSource::Row cells;
    while (true) {
        const std::size_t tab = text.find('\t', from);
        cells.push_back(
            text.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) {
            return cells;
        }
        from = tab + 1;
    }
}

} // namespace

TextTableSource::Rows TextTableSource::parse(const SourceFile& source, const Options& options) {
    Rows rows;
    std::map<int, int> lineOfId;
    int lastId = -1;
    for (const SourceFile::Line& line : source.lines()) {
        const std::string& text = line.text;
        std::size_t digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            ++digits;
        }
        // An id with nothing after it is allowed; any other character than a TAB after the digits
        // is not.
        if (digits == 0 || (digits < text.size() && text[digits] != '\t')) {
            throw source.error(line.number,
                               "a line starts with its row id (digits) and a TAB before the "
                               "cells");
        }
        // The digit count is tested first so that stoi cannot overflow. Leading zeros count, so
        // 00000001 is refused.
        if (digits > 7 || std::stoi(text.substr(0, digits)) >= kMaxRows) {
            throw source.error(line.number, "row id " + text.substr(0, digits) +
                                                " is too large (at most " +
                                                std::to_string(kMaxRows - 1) + ")");
        }
        const int id = std::stoi(text.substr(0, digits));
        // The order test below lets an id equal to the last one through, so repeats must be caught
        // here.
        if (auto seen = lineOfId.find(id); seen != lineOfId.end()) {
            throw source.error(line.number, "row id " + std::to_string(id) +
                                                " again (first on line " +
                                                std::to_string(seen->second) + ")");
        }
        if (id < lastId) {
            throw source.error(line.number, "row id " + std::to_string(id) + " after row id " +
                                                std::to_string(lastId) + ": ids must ascend");
        }
        // A negative options.rows means no fixed row count.
        if (options.rows >= 0 && id >= options.rows) {
            throw source.error(line.number, "row id " + std::to_string(id) +
                                                " is past the table's " +
                                                std::to_string(options.rows) + " rows (0 to " +
                                                std::to_string(options.rows - 1) + ")");
        }
        Row cells = digits < text.size() ? splitCells(text, digits + 1) : Row{""};
        if (options.languages > 0 && static_cast<int>(cells.size()) > options.languages) {
            throw source.error(line.number, std::to_string(cells.size()) +
                                                " cells, but the table has " +
                                                std::to_string(options.languages) + " languages");
        }
        lineOfId.emplace(id, line.number);
        lastId = id;
        // The size here is lastId + 1, never more than id, so nothing is cut. After id 2, id 5
        // adds blank rows 3 and 4 and is then pushed at index 5.
        rows.resize(static_cast<std::size_t>(id), Row{""});
        rows.push_back(std::move(cells));
    }
    // Ids past the count were refused above, so this only adds blank rows at the end.
    if (options.rows >= 0) {
        rows.resize(static_cast<std::size_t>(options.rows), Row{""});
    }
    if (options.languages > 0) {
        for (Row& row : rows) {
            // Pads short rows with empty cells; longer ones have already been refused.
            row.resize(static_cast<std::size_t>(options.languages));
        }
    }
    return rows;
}

} // namespace assetc
